// Image arithmetic on any sizes, steps and scale factors: the input picks an
// export, a region, row padding (negative steps too) and the scale factor;
// every image is allocated to exactly the bytes its rows span (rows aligned
// to the element size, as element pointers must be), so a read or
// write outside them is caught by the sanitizer, and bytes between rows must
// come back unchanged.
// fuzz-links: image/arith signal/arith signal/mul signal/div signal/elem signal/vector signal/memory
#include "zylimage.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Both the choices and the pixel bytes of a run come from one Reader passed by reference, so the
// order of the take calls defines the input format. Moving one changes what every later byte
// means.
struct Reader {
    const uint8_t* p;
    size_t n;
    // Joins the bytes with the first one highest and reads zeros once the input has run out, so a
    // short input still gives a full set of parameters. Bytes 0x12 0x34 give 0x1234 for take(2);
    // with 0x12 alone left, the result is 0x1200. Four bytes are the limit, since a fifth would
    // shift the first out of v.
    uint32_t take(int bytes)
    {
        uint32_t v = 0;
        for (int i = 0; i < bytes; ++i) {
            v = v << 8 | (n ? *p : 0);
            if (n) {
                ++p;
                --n;
            }
        }
        return v;
    }
};

// One image: rows of rowBytes with `pad` bytes between them; a negative step
// walks from the last row upwards. Bytes between rows are a known pattern.
struct Image {
    std::vector<uint8_t> bytes;
    // Points into `bytes`, at the row the call sees as its top one. A copied Image would still
    // point into the storage of its source.
    uint8_t* first = nullptr;
    int64_t step = 0;
    int64_t rowBytes = 0;
    int64_t height = 0;

    // Needs height and rowBytes of at least 1, which both callers ensure by adding 1 to the
    // remainders they take. Rows are filled in memory order, so with `up` the first row read from
    // the input is the last one the call reaches.
    Image(int64_t rowBytes_, int64_t height_, int64_t pad, bool up, Reader& in)
        : rowBytes(rowBytes_), height(height_)
    {
        const int64_t span = rowBytes + pad;
        // The last row gets no padding after it. With rowBytes 6, pad 4 and height 3, span is 10
        // and the block is 26 bytes; an upward image then starts at offset 20 with step -10.
        bytes.resize(size_t(span * (height - 1) + rowBytes));
        // The pattern goes over the whole block first and the pixels then replace it inside the
        // rows, which leaves it in the padding alone. Each value depends just on its offset, so
        // checkPadding can compute it again without a saved copy.
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = uint8_t(i * 131 + 7);
        for (int64_t y = 0; y < height; ++y)
            for (int64_t b = 0; b < rowBytes; ++b)
                bytes[size_t(y * span + b)] = uint8_t(in.take(1));
        first = up ? bytes.data() + span * (height - 1) : bytes.data();
        step = up ? -span : span;
    }
    // Works from the start of `bytes` and the size of the step, so it is the same for both
    // directions. The formula must stay equal to the one in the constructor.
    void checkPadding() const
    {
        const int64_t span = step < 0 ? -step : step;
        // Stops before the last row, because the block ends with that row's pixels and a look at
        // padding there would read past the vector.
        for (int64_t y = 0; y + 1 < height; ++y)
            for (int64_t b = rowBytes; b < span; ++b)
                if (bytes[size_t(y * span + b)] != uint8_t((y * span + b) * 131 + 7))
                    abort();
    }
};


// A two-image export of any element type, called through byte pointers.
struct Binary {
    // Together with pixelElems this gives the bytes of a pixel, from which the callers size the
    // rows and keep the padding a whole number of elements.
    int elemBytes;
    int pixelElems;
    // Takes two sources and a separate destination; `ir` takes one source and an image that is
    // both second operand and destination. The last argument is the scale factor in both.
    StatusCode (*r)(const void*, int32_t, const void*, int32_t, void*, int32_t, RoiSize, int32_t);
    StatusCode (*ir)(const void*, int32_t, void*, int32_t, RoiSize, int32_t);
};

// The lambdas capture nothing, so they convert to the plain function pointers of Binary, and the
// casts back to T sit next to the typed call. The suffix is pasted on here: zyliAdd_8u_C1 becomes
// zyliAdd_8u_C1RSfs and zyliAdd_8u_C1IRSfs.
#define ZYLFUZZ_SFS(T, f, e, c)                                                                                      \
    Binary                                                                                                            \
    {                                                                                                                 \
        e, c,                                                                                                         \
            [](const void* a, int32_t sa, const void* b, int32_t sb, void* d, int32_t sd, RoiSize r, int32_t sf) {     \
                return f##RSfs(static_cast<const T*>(a), sa, static_cast<const T*>(b), sb, static_cast<T*>(d), sd, r, \
                               sf);                                                                                   \
            },                                                                                                        \
            [](const void* a, int32_t sa, void* d, int32_t sd, RoiSize r, int32_t sf) {                               \
                return f##IRSfs(static_cast<const T*>(a), sa, static_cast<T*>(d), sd, r, sf);                         \
            }                                                                                                         \
    }
// The float functions have no scale factor; the lambdas accept one and drop it, so that the
// entries share the signature of the integer ones.
#define ZYLFUZZ_FLT(f, c)                                                                                             \
    Binary                                                                                                            \
    {                                                                                                                 \
        4, c,                                                                                                         \
            [](const void* a, int32_t sa, const void* b, int32_t sb, void* d, int32_t sd, RoiSize r, int32_t) {        \
                return f##R(static_cast<const float*>(a), sa, static_cast<const float*>(b), sb, static_cast<float*>(d),  \
                            sd, r);                                                                                   \
            },                                                                                                        \
            [](const void* a, int32_t sa, void* d, int32_t sd, RoiSize r, int32_t) {                                  \
                return f##IR(static_cast<const float*>(a), sa, static_cast<float*>(d), sd, r);                        \
            }                                                                                                         \
    }
// Expands to 16 entries, four layouts for each of four element types. AC4 counts 4 elements a
// pixel because its alpha is stored in the row as well.
#define ZYLFUZZ_FAMILY(fam)                                                                                           \
    ZYLFUZZ_SFS(uint8_t, zyli##fam##_8u_C1, 1, 1), ZYLFUZZ_SFS(uint8_t, zyli##fam##_8u_C3, 1, 3),                      \
        ZYLFUZZ_SFS(uint8_t, zyli##fam##_8u_C4, 1, 4), ZYLFUZZ_SFS(uint8_t, zyli##fam##_8u_AC4, 1, 4),                 \
        ZYLFUZZ_SFS(uint16_t, zyli##fam##_16u_C1, 2, 1), ZYLFUZZ_SFS(uint16_t, zyli##fam##_16u_C3, 2, 3),              \
        ZYLFUZZ_SFS(uint16_t, zyli##fam##_16u_C4, 2, 4), ZYLFUZZ_SFS(uint16_t, zyli##fam##_16u_AC4, 2, 4),             \
        ZYLFUZZ_SFS(int16_t, zyli##fam##_16s_C1, 2, 1), ZYLFUZZ_SFS(int16_t, zyli##fam##_16s_C3, 2, 3),                \
        ZYLFUZZ_SFS(int16_t, zyli##fam##_16s_C4, 2, 4), ZYLFUZZ_SFS(int16_t, zyli##fam##_16s_AC4, 2, 4),               \
        ZYLFUZZ_FLT(zyli##fam##_32f_C1, 1), ZYLFUZZ_FLT(zyli##fam##_32f_C3, 3), ZYLFUZZ_FLT(zyli##fam##_32f_C4, 4),     \
        ZYLFUZZ_FLT(zyli##fam##_32f_AC4, 4)

// Holds 64 entries. The first input byte selects by position, so inserting or reordering entries
// changes which function a saved input reaches.
const Binary kBinary[] = {ZYLFUZZ_FAMILY(Add), ZYLFUZZ_FAMILY(Sub), ZYLFUZZ_FAMILY(Mul), ZYLFUZZ_FAMILY(Div)};

// A one-image export (R and in-place forms), called through byte pointers.
struct Unary {
    int elemBytes;
    int pixelElems;
    // Source and separate destination, while `ir` gets a single image that it reads and
    // overwrites.
    StatusCode (*r)(const void*, int32_t, void*, int32_t, RoiSize, int32_t);
    StatusCode (*ir)(void*, int32_t, RoiSize, int32_t);
};

#define ZYLFUZZ_USFS(T, f, e, c)                                                                                     \
    Unary                                                                                                             \
    {                                                                                                                 \
        e, c,                                                                                                         \
            [](const void* a, int32_t sa, void* d, int32_t sd, RoiSize r, int32_t sf) {                               \
                return f##RSfs(static_cast<const T*>(a), sa, static_cast<T*>(d), sd, r, sf);                          \
            },                                                                                                        \
            [](void* d, int32_t sd, RoiSize r, int32_t sf) { return f##IRSfs(static_cast<T*>(d), sd, r, sf); }        \
    }
#define ZYLFUZZ_UPLAIN(T, f, e, c)                                                                                   \
    Unary                                                                                                             \
    {                                                                                                                 \
        e, c,                                                                                                         \
            [](const void* a, int32_t sa, void* d, int32_t sd, RoiSize r, int32_t) {                                  \
                return f##R(static_cast<const T*>(a), sa, static_cast<T*>(d), sd, r);                                 \
            },                                                                                                        \
            [](void* d, int32_t sd, RoiSize r, int32_t) { return f##IR(static_cast<T*>(d), sd, r); }                  \
    }
// M is the name of one of the two macros above, passed without parentheses so that it expands only
// after the layout suffix has been pasted to f.
#define ZYLFUZZ_ULAYOUTS(M, T, f, e) M(T, f##_C1, e, 1), M(T, f##_C3, e, 3), M(T, f##_C4, e, 4), M(T, f##_AC4, e, 4)

const Unary kUnary[] = {
    ZYLFUZZ_ULAYOUTS(ZYLFUZZ_USFS, uint8_t, zyliSqr_8u, 1),     ZYLFUZZ_ULAYOUTS(ZYLFUZZ_USFS, uint16_t, zyliSqr_16u, 2),
    ZYLFUZZ_ULAYOUTS(ZYLFUZZ_USFS, int16_t, zyliSqr_16s, 2),    ZYLFUZZ_ULAYOUTS(ZYLFUZZ_UPLAIN, float, zyliSqr_32f, 4),
    ZYLFUZZ_ULAYOUTS(ZYLFUZZ_UPLAIN, int16_t, zyliAbs_16s, 2),  ZYLFUZZ_ULAYOUTS(ZYLFUZZ_UPLAIN, float, zyliAbs_32f, 4),
    ZYLFUZZ_ULAYOUTS(ZYLFUZZ_UPLAIN, int8_t, zyliComplement_8s, 1),
    ZYLFUZZ_ULAYOUTS(ZYLFUZZ_UPLAIN, int16_t, zyliComplement_16s, 2),
    ZYLFUZZ_ULAYOUTS(ZYLFUZZ_UPLAIN, int32_t, zyliComplement_32s, 4),
};

// Continues reading where the entry point stopped, after the byte that chose f.
int runUnary(const Unary& f, Reader& in)
{
    // The fields overlap in these 16 bits, so they are not independent. For 0x1234 (4660), 4660 %
    // 97 is 4 and width is 5; 4660 >> 7 is 36, 36 % 13 is 10 and height is 11; bit 11 is clear and
    // bit 12 set, so the call has a separate destination and upward steps.
    const uint32_t shape = in.take(2);
    const int64_t width = 1 + shape % 97;
    const int64_t height = 1 + (shape >> 7) % 13;
    const bool inPlace = (shape >> 11) & 1;
    const bool up = (shape >> 12) & 1;
    // The subtraction wraps in unsigned arithmetic and the cast makes it signed, giving -128 to
    // 127; byte 0 becomes -128. The byte is consumed for functions without a scale factor too.
    const int32_t sf = int32_t(in.take(1) - 128u);
    const int64_t rowBytes = width * f.pixelElems * f.elemBytes;
    // Padding is 0 to 9 whole elements, which keeps each row start aligned for the element type.
    // Its byte is taken before the constructor reads the pixels.
    Image a(rowBytes, height, in.take(1) % 10 * f.elemBytes, up, in);
    const RoiSize roi{int32_t(width), int32_t(height)};
    StatusCode st;
    if (inPlace) {
        st = f.ir(a.first, int32_t(a.step), roi, sf);
    } else {
        // The destination starts with input bytes too and runs in the same direction as the
        // source. It lives only in this block, so its padding is checked here.
        Image d(rowBytes, height, in.take(1) % 10 * f.elemBytes, up, in);
        st = f.r(a.first, int32_t(a.step), d.first, int32_t(d.step), roi, sf);
        d.checkPadding();
    }
    // These families refuse steps below 1.
    if (st < 0 && !(st == StatusBadStep && up))
        abort();
    // Reached after a tolerated refusal as well, so a refused call must also have left the padding
    // alone. In place, this is the check of the destination.
    a.checkPadding();
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    constexpr uint32_t nBinary = sizeof kBinary / sizeof kBinary[0];
    constexpr uint32_t nUnary = sizeof kUnary / sizeof kUnary[0];
    // One byte picks among 64 two-image and 36 one-image entries: 84 gives kUnary[20], the C1 form
    // of zyliAbs_32f, and 164 wraps to 64, the first one-image entry.
    const uint32_t pick = in.take(1) % (nBinary + nUnary);
    if (pick >= nBinary)
        return runUnary(kUnary[pick - nBinary], in);
    const Binary& f = kBinary[pick];
    const uint32_t shape = in.take(2);
    const int64_t width = 1 + shape % 97;
    const int64_t height = 1 + (shape >> 7) % 13;
    const bool inPlace = (shape >> 11) & 1;
    const bool up = (shape >> 12) & 1;
    // With bit 13 set, four more bytes are added modulo 2^32, so the scale factor can be any
    // 32-bit value, not just -128 to 127.
    const int32_t sf = int32_t(in.take(1) - 128u + ((shape >> 13) & 1 ? in.take(4) : 0u));
    const int64_t rowBytes = width * f.pixelElems * f.elemBytes;
    Image a(rowBytes, height, in.take(1) % 10 * f.elemBytes, up, in);
    // This image always runs downwards, so with `up` the call gets steps of opposite sign for its
    // two sources.
    Image b(rowBytes, height, in.take(1) % 10 * f.elemBytes, false, in);
    const RoiSize roi{int32_t(width), int32_t(height)};
    StatusCode st;
    if (inPlace) {
        // Here `b` is the destination, so its padding check below covers the written image.
        st = f.ir(a.first, int32_t(a.step), b.first, int32_t(b.step), roi, sf);
    } else {
        Image d(rowBytes, height, in.take(1) % 10 * f.elemBytes, up, in);
        st = f.r(a.first, int32_t(a.step), b.first, int32_t(b.step), d.first, int32_t(d.step), roi, sf);
        d.checkPadding();
    }
    // Valid images: only the division's refusal of upward steps may fail.
    if (st < 0 && !(st == StatusBadStep && up))
        abort();
    a.checkPadding();
    b.checkPadding();
    return 0;
}
