// Hilbert transform exports: the analytic signal x + i H(x) of n reals, from
// the real DFT into the CCS layout (X[0] .. X[n/2] as complex values in the
// destination), the positive bins doubled and the negative ones cleared,
// and the inverse complex DFT (scaled by 1/n) in place.
//
// The HilbertSpec sits at the caller's pointer itself (the tag unaligned);
// the two DFT specs follow it, the complex one at the pointer rounded up to
// 16 plus 32, the real one right after it. The caller's buffer is the init
// buffer of both DFTs and then their work buffer, from its first 16-byte
// boundary.
#include "zylsignal.h"

#include <cstdint>
#include <initializer_list>

namespace {

constexpr int32_t kTag32 = 0x434D4146; // "FAMC"
constexpr int32_t kTag64 = 0x434D4145; // "EAMC"

// Written by init at the caller's address and read back by hilbert. The two spec pointers are
// absolute addresses inside the same memory block, so copying the block elsewhere leaves them
// pointing into the old one.
struct HilbertHeader {
    int32_t tag;
    int32_t length;
    // The largest of the four DFT buffer sizes, without the 16 bytes getSize adds for alignment.
    int32_t bufferBytes;
    int32_t hint;
    void* complexSpec;
    void* realSpec;
};
// The complex spec starts 32 bytes past the rounded-up pointer, hence at least 32 bytes past the
// header's start. A larger header could run into it.
static_assert(sizeof(HilbertHeader) <= 32, "the header takes 32 bytes");

// Adds 15 and clears the low four bits: 0x1001 becomes 0x1010, while 0x1010 stays. The pointer
// moves by at most 15 bytes.
uint8_t* align16(uint8_t* p)
{
    return reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(p) + 15) & ~uintptr_t(15));
}

// Binds the templates below to the single precision exports. The size and init calls must pass the
// same flag (2) and hint, because the memory laid out from the sizes is what the initialisations
// fill.
struct F32 {
    using T = float;
    using C = Zyl32fc;
    using CSpec = DFTSpec_C_32fc;
    using RSpec = DFTSpec_R_32f;
    static constexpr int32_t tag = kTag32;
    static StatusCode sizeC(int32_t n, int32_t h, int32_t* s, int32_t* i, int32_t* w)
    {
        return zylsDFTGetSize_C_32fc(n, 2, h, s, i, w);
    }
    static StatusCode sizeR(int32_t n, int32_t h, int32_t* s, int32_t* i, int32_t* w)
    {
        return zylsDFTGetSize_R_32f(n, 2, h, s, i, w);
    }
    static StatusCode initC(int32_t n, int32_t h, void* s, uint8_t* b)
    {
        return zylsDFTInit_C_32fc(n, 2, h, static_cast<CSpec*>(s), b);
    }
    static StatusCode initR(int32_t n, int32_t h, void* s, uint8_t* b)
    {
        return zylsDFTInit_R_32f(n, 2, h, static_cast<RSpec*>(s), b);
    }
    // The CCS result is n/2 + 1 pairs of real and imaginary values, so the complex destination can
    // receive it directly through the cast. For the lengths used here that never exceeds n
    // elements.
    static StatusCode fwd(const T* x, C* y, const void* s, uint8_t* b)
    {
        return zylsDFTFwd_RToCCS_32f(x, reinterpret_cast<T*>(y), static_cast<const RSpec*>(s), b);
    }
    // Calls the out-of-place export with one array as both source and destination.
    static StatusCode inv(C* y, const void* s, uint8_t* b)
    {
        return zylsDFTInv_CToC_32fc(y, y, static_cast<const CSpec*>(s), b);
    }
    // Doubles by adding the array to itself, element by element.
    static void twice(C* y, int32_t len) { zylsAdd_32fc_I(y, y, len); }
    static void zero(C* y, int32_t len) { zylsZero_32fc(y, len); }
};

// The double precision counterpart, with the same members so that each template compiles against
// either. Its different tag keeps a spec of one precision out of the other's transform.
struct F64 {
    using T = double;
    using C = Zyl64fc;
    using CSpec = DFTSpec_C_64fc;
    using RSpec = DFTSpec_R_64f;
    static constexpr int32_t tag = kTag64;
    static StatusCode sizeC(int32_t n, int32_t h, int32_t* s, int32_t* i, int32_t* w)
    {
        return zylsDFTGetSize_C_64fc(n, 2, h, s, i, w);
    }
    static StatusCode sizeR(int32_t n, int32_t h, int32_t* s, int32_t* i, int32_t* w)
    {
        return zylsDFTGetSize_R_64f(n, 2, h, s, i, w);
    }
    static StatusCode initC(int32_t n, int32_t h, void* s, uint8_t* b)
    {
        return zylsDFTInit_C_64fc(n, 2, h, static_cast<CSpec*>(s), b);
    }
    static StatusCode initR(int32_t n, int32_t h, void* s, uint8_t* b)
    {
        return zylsDFTInit_R_64f(n, 2, h, static_cast<RSpec*>(s), b);
    }
    static StatusCode fwd(const T* x, C* y, const void* s, uint8_t* b)
    {
        return zylsDFTFwd_RToCCS_64f(x, reinterpret_cast<T*>(y), static_cast<const RSpec*>(s), b);
    }
    static StatusCode inv(C* y, const void* s, uint8_t* b)
    {
        return zylsDFTInv_CToC_64fc(y, y, static_cast<const CSpec*>(s), b);
    }
    static void twice(C* y, int32_t len) { zylsAdd_64fc_I(y, y, len); }
    static void zero(C* y, int32_t len) { zylsZero_64fc(y, len); }
};

// Spec, init and work sizes, in that order, first for the complex DFT and then for the real one.
struct Sizes {
    int32_t cs, ci, cw, rs, ri, rw;
};

// Stops at the first failure and returns its status, so the result may be used only when StatusOk
// comes back.
template <class F>
StatusCode sizes(int32_t n, int32_t hint, Sizes* z)
{
    StatusCode st = F::sizeC(n, hint, &z->cs, &z->ci, &z->cw);
    if (st != StatusOk)
        return st;
    return F::sizeR(n, hint, &z->rs, &z->ri, &z->rw);
}

// The DFT initialisations and transforms use the buffer one after another, never together, so it
// needs the maximum and not the sum. The two spec sizes are left out because they live in the spec
// memory.
int32_t largest(const Sizes& z)
{
    int32_t m = z.ci;
    for (int32_t v : {z.cw, z.ri, z.rw})
        m = v > m ? v : m;
    return m;
}

// The extra 48 bytes of spec cover the worst case before the complex spec, 15 bytes of rounding
// plus 32 for the header. The extra 16 of the buffer cover its own rounding. Both outputs are
// written only after both size queries have succeeded.
template <class F>
StatusCode getSize(int32_t n, int32_t hint, int32_t* specSize, int32_t* bufferSize)
{
    if (!specSize || !bufferSize)
        return StatusNullPointer;
    if (n < 1)
        return StatusBadSize;
    Sizes z{};
    StatusCode st = sizes<F>(n, hint, &z);
    if (st != StatusOk)
        return st;
    *specSize = z.cs + z.rs + 48;
    *bufferSize = largest(z) + 16;
    return StatusOk;
}

// Queries the sizes again, because the complex spec's size decides where the real one starts.
// Length and hint must therefore be those given to getSize, or the memory may not fit.
template <class F>
StatusCode init(int32_t n, int32_t hint, uint8_t* mem, uint8_t* buffer)
{
    if (!mem || !buffer)
        return StatusNullPointer;
    if (n < 1)
        return StatusBadSize;
    auto* h = reinterpret_cast<HilbertHeader*>(mem);
    h->tag = F::tag;
    h->length = n;
    h->hint = hint;
    Sizes z{};
    StatusCode st = sizes<F>(n, hint, &z);
    if (st != StatusOk)
        return st;
    // For a pointer ending in hex 8, rounding adds 8 bytes and the spec starts at offset 40. The
    // real spec then follows with no padding.
    uint8_t* c = align16(mem) + 32;
    h->complexSpec = c;
    h->realSpec = c + z.cs;
    h->bufferBytes = largest(z);
    // Both initialisations report their own failures: a transform spec left
    // half built is refused by every compute, and the caller learns why.
    uint8_t* b = align16(buffer);
    // Both initialisations get the same scratch memory, which is why they must run in sequence.
    st = F::initC(n, hint, h->complexSpec, b);
    if (st != StatusOk)
        return st;
    return F::initR(n, hint, h->realSpec, b);
}

// With n = 8, half is 4 and c is 3: bins 1 to 3 are doubled, 5 to 7 cleared, 0 and 4 kept. With n
// = 5, half and c are both 2: bins 1 and 2 are doubled, 3 and 4 cleared.
template <class F>
StatusCode hilbert(const typename F::T* src, typename F::C* dst, uint8_t* mem, uint8_t* buffer)
{
    if (!src || !dst || !mem || !buffer)
        return StatusNullPointer;
    const auto* h = reinterpret_cast<const HilbertHeader*>(mem);
    if (h->tag != F::tag)
        return StatusBadContext;
    const int32_t n = h->length;
    // One or two values have no bins besides zero and n/2, so the Hilbert part is zero and the
    // result is the input itself. The DFT specs and the buffer stay unused.
    if (n <= 2) {
        // Both inputs are read before anything is written, since storing dst[0] would overwrite
        // src[1] if the arrays overlapped.
        const typename F::T x0 = src[0], x1 = n == 2 ? src[1] : 0;
        dst[0] = {x0, 0};
        if (n == 2)
            dst[1] = {x1, 0};
        return StatusOk;
    }
    uint8_t* b = align16(buffer);
    StatusCode st = F::fwd(src, dst, h->realSpec, b);
    if (st != StatusOk)
        return st;
    // The count c is the number of strictly positive frequencies, and also of negative ones. It is
    // at least 1 here because n is at least 3.
    const int32_t half = n / 2, c = (n + 1) / 2 - 1;
    F::twice(dst + 1, c);
    // The real DFT fills only elements 0 to half, so this also gives the rest of the destination
    // its first defined values before the inverse reads all n.
    F::zero(dst + half + 1, c);
    // Leaves the original signal in the real parts and its Hilbert transform in the imaginary
    // parts.
    return F::inv(dst, h->complexSpec, b);
}

} // namespace

extern "C" ZYLSIGNAL_API StatusCode zylsHilbertGetSize_32f32fc(int32_t length, int32_t hint, int32_t* pSpecSize,
                                                               int32_t* pBufferSize)
{
    return getSize<F32>(length, hint, pSpecSize, pBufferSize);
}

extern "C" ZYLSIGNAL_API StatusCode zylsHilbertGetSize_64f64fc(int32_t length, int32_t hint, int32_t* pSpecSize,
                                                               int32_t* pBufferSize)
{
    return getSize<F64>(length, hint, pSpecSize, pBufferSize);
}

extern "C" ZYLSIGNAL_API StatusCode zylsHilbertInit_32f32fc(int32_t length, int32_t hint, HilbertSpec* pSpec,
                                                            uint8_t* pBuffer)
{
    // The spec is handled as bytes from here on, as init derives every address from the caller's
    // raw pointer.
    return init<F32>(length, hint, reinterpret_cast<uint8_t*>(pSpec), pBuffer);
}

extern "C" ZYLSIGNAL_API StatusCode zylsHilbertInit_64f64fc(int32_t length, int32_t hint, HilbertSpec* pSpec,
                                                            uint8_t* pBuffer)
{
    return init<F64>(length, hint, reinterpret_cast<uint8_t*>(pSpec), pBuffer);
}

extern "C" ZYLSIGNAL_API StatusCode zylsHilbert_32f32fc(const float* pSrc, Zyl32fc* pDst, HilbertSpec* pSpec,
                                                        uint8_t* pBuffer)
{
    // The same pointer that was given to the init export must be passed, since the header is read
    // at exactly that address.
    return hilbert<F32>(pSrc, pDst, reinterpret_cast<uint8_t*>(pSpec), pBuffer);
}

extern "C" ZYLSIGNAL_API StatusCode zylsHilbert_64f64fc(const double* pSrc, Zyl64fc* pDst, HilbertSpec* pSpec,
                                                        uint8_t* pBuffer)
{
    return hilbert<F64>(pSrc, pDst, reinterpret_cast<uint8_t*>(pSpec), pBuffer);
}
