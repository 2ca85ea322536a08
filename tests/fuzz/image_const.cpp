// Image arithmetic with per-channel constants on any sizes, steps, constants
// and scale factors: the input picks an export (addition, subtraction or
// multiplication; every type and layout; two-image or in place; 32-bit or
// _L through the 64-bit walk), a region, row padding (negative steps too),
// the constants and the scale factor. Every image is allocated to exactly
// the bytes its rows span, so a read or write outside them is caught by the
// sanitizer; bytes between rows and AC4 alpha (but in the in-place float
// forms, which rewrite it) must come back unchanged.
// fuzz-links: zyl_image zyl_signal
#include "zylimage.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Reader {
    const uint8_t* p;
    size_t n;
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
    uint8_t* first = nullptr;
    int64_t step = 0;
    int64_t rowBytes = 0;
    int64_t height = 0;

    Image(int64_t rowBytes_, int64_t height_, int64_t pad, bool up, Reader& in)
        : rowBytes(rowBytes_), height(height_)
    {
        const int64_t span = rowBytes + pad;
        bytes.resize(size_t(span * (height - 1) + rowBytes));
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = uint8_t(i * 131 + 7);
        for (int64_t y = 0; y < height; ++y)
            for (int64_t b = 0; b < rowBytes; ++b)
                bytes[size_t(y * span + b)] = uint8_t(in.take(1));
        first = up ? bytes.data() + span * (height - 1) : bytes.data();
        step = up ? -span : span;
    }
    // Bytes between rows unchanged; with `alphaBytes`, the last that many
    // bytes of every pixel of `pixelBytes` as in `before`.
    void check(const std::vector<uint8_t>& before, int pixelBytes, int alphaBytes) const
    {
        const int64_t span = step < 0 ? -step : step;
        for (int64_t y = 0; y < height; ++y)
            for (int64_t b = 0; b < span && y * span + b < int64_t(bytes.size()); ++b) {
                const size_t i = size_t(y * span + b);
                const bool between = b >= rowBytes;
                const bool alpha = !between && alphaBytes && b % pixelBytes >= pixelBytes - alphaBytes;
                if ((between || alpha) && bytes[i] != before[i])
                    abort();
            }
    }
};

// An export of any element type and form, called through byte pointers;
// the constants always by address (the one-channel exports take *c).
struct Const {
    int elemBytes;
    int pixelElems;
    bool ac4;
    bool isFloat;
    StatusCode (*r)(const void*, int32_t, const void*, void*, int32_t, RoiSize, int32_t);
    StatusCode (*ir)(const void*, void*, int32_t, RoiSize, int32_t);
    StatusCode (*rl)(const void*, int64_t, const void*, void*, int64_t, RoiSizeL, int32_t);
    StatusCode (*irl)(const void*, void*, int64_t, RoiSizeL, int32_t);
};

#define ZYLFUZZ_ONE(T, c) (*static_cast<const T*>(c))
#define ZYLFUZZ_ALL(T, c) (static_cast<const T*>(c))

#define ZYLFUZZ_SFS(T, f, e, n, ac4, ARG)                                                                            \
    Const                                                                                                             \
    {                                                                                                                 \
        e, n, ac4, false,                                                                                             \
            [](const void* s, int32_t ss, const void* c, void* d, int32_t sd, RoiSize r, int32_t sf) {                \
                return f##RSfs(static_cast<const T*>(s), ss, ARG(T, c), static_cast<T*>(d), sd, r, sf);               \
            },                                                                                                        \
            [](const void* c, void* d, int32_t sd, RoiSize r, int32_t sf) {                                           \
                return f##IRSfs(ARG(T, c), static_cast<T*>(d), sd, r, sf);                                            \
            },                                                                                                        \
            [](const void* s, int64_t ss, const void* c, void* d, int64_t sd, RoiSizeL r, int32_t sf) {               \
                return f##RSfs_L(static_cast<const T*>(s), ss, ARG(T, c), static_cast<T*>(d), sd, r, sf);             \
            },                                                                                                        \
            [](const void* c, void* d, int64_t sd, RoiSizeL r, int32_t sf) {                                          \
                return f##IRSfs_L(ARG(T, c), static_cast<T*>(d), sd, r, sf);                                          \
            }                                                                                                         \
    }
#define ZYLFUZZ_FLT(f, n, ac4, ARG)                                                                                   \
    Const                                                                                                             \
    {                                                                                                                 \
        4, n, ac4, true,                                                                                              \
            [](const void* s, int32_t ss, const void* c, void* d, int32_t sd, RoiSize r, int32_t) {                   \
                return f##R(static_cast<const float*>(s), ss, ARG(float, c), static_cast<float*>(d), sd, r);          \
            },                                                                                                        \
            [](const void* c, void* d, int32_t sd, RoiSize r, int32_t) {                                              \
                return f##IR(ARG(float, c), static_cast<float*>(d), sd, r);                                           \
            },                                                                                                        \
            [](const void* s, int64_t ss, const void* c, void* d, int64_t sd, RoiSizeL r, int32_t) {                  \
                return f##R_L(static_cast<const float*>(s), ss, ARG(float, c), static_cast<float*>(d), sd, r);        \
            },                                                                                                        \
            [](const void* c, void* d, int64_t sd, RoiSizeL r, int32_t) {                                             \
                return f##IR_L(ARG(float, c), static_cast<float*>(d), sd, r);                                         \
            }                                                                                                         \
    }
#define ZYLFUZZ_TYPE(T, fam, t, e)                                                                                    \
    ZYLFUZZ_SFS(T, zyli##fam##_##t##_C1, e, 1, false, ZYLFUZZ_ONE),                                                   \
        ZYLFUZZ_SFS(T, zyli##fam##_##t##_C3, e, 3, false, ZYLFUZZ_ALL),                                               \
        ZYLFUZZ_SFS(T, zyli##fam##_##t##_C4, e, 4, false, ZYLFUZZ_ALL),                                               \
        ZYLFUZZ_SFS(T, zyli##fam##_##t##_AC4, e, 4, true, ZYLFUZZ_ALL)
#define ZYLFUZZ_FAMILY(fam)                                                                                           \
    ZYLFUZZ_TYPE(uint8_t, fam, 8u, 1), ZYLFUZZ_TYPE(uint16_t, fam, 16u, 2), ZYLFUZZ_TYPE(int16_t, fam, 16s, 2),       \
        ZYLFUZZ_FLT(zyli##fam##_32f_C1, 1, false, ZYLFUZZ_ONE), ZYLFUZZ_FLT(zyli##fam##_32f_C3, 3, false, ZYLFUZZ_ALL), \
        ZYLFUZZ_FLT(zyli##fam##_32f_C4, 4, false, ZYLFUZZ_ALL), ZYLFUZZ_FLT(zyli##fam##_32f_AC4, 4, true, ZYLFUZZ_ALL)

const Const kConst[] = {ZYLFUZZ_FAMILY(AddC), ZYLFUZZ_FAMILY(SubC), ZYLFUZZ_FAMILY(MulC)};

// A step the 32-bit forms cannot take: with one row it is never used, but it
// sends an _L call to the 64-bit walk.
constexpr int64_t kWalkStep = int64_t(1) << 33;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    const Const& f = kConst[in.take(1) % (sizeof kConst / sizeof kConst[0])];
    const uint32_t shape = in.take(2);
    const int64_t width = 1 + shape % 97;
    const int64_t height = 1 + (shape >> 7) % 13;
    const bool inPlace = (shape >> 11) & 1;
    const bool up = (shape >> 12) & 1;
    const int form = int(shape >> 13); // 0-1: 32-bit; 2: _L; 3-7: _L row by row through the walk
    // Any 32-bit scale factor, the small ones most often (modular sum: the
    // harness itself must not overflow).
    const int32_t sf = int32_t(uint32_t(in.take(1)) - 128u + (in.take(1) & 1 ? uint32_t(in.take(4)) : 0u));
    alignas(16) uint8_t constants[16];
    for (uint8_t& c : constants)
        c = uint8_t(in.take(1));
    const int pixelBytes = f.pixelElems * f.elemBytes;
    const int64_t rowBytes = width * pixelBytes;
    Image a(rowBytes, height, in.take(1) % 40, up, in);
    const auto beforeA = a.bytes;
    const RoiSize roi{int32_t(width), int32_t(height)};
    // Alpha is kept but by the in-place float forms.
    const int alphaBytes = f.ac4 ? f.elemBytes : 0;
    StatusCode st = StatusOk;
    if (inPlace) {
        if (form < 2)
            st = f.ir(constants, a.first, int32_t(a.step), roi, sf);
        else if (form == 2)
            st = f.irl(constants, a.first, a.step, RoiSizeL{width, height}, sf);
        else
            for (int64_t y = 0; y < height && st >= 0; ++y)
                st = f.irl(constants, a.first + y * a.step, kWalkStep, RoiSizeL{width, 1}, sf);
        a.check(beforeA, pixelBytes, f.isFloat ? 0 : alphaBytes);
    } else {
        Image d(rowBytes, height, in.take(1) % 40, up, in);
        const auto beforeD = d.bytes;
        if (form < 2)
            st = f.r(a.first, int32_t(a.step), constants, d.first, int32_t(d.step), roi, sf);
        else if (form == 2)
            st = f.rl(a.first, a.step, constants, d.first, d.step, RoiSizeL{width, height}, sf);
        else
            for (int64_t y = 0; y < height && st >= 0; ++y)
                st = f.rl(a.first + y * a.step, a.step, constants, d.first + y * d.step, kWalkStep,
                          RoiSizeL{width, 1}, sf);
        d.check(beforeD, pixelBytes, alphaBytes);
        if (a.bytes != beforeA)
            abort();
    }
    if (st != StatusOk)
        abort();
    return 0;
}
