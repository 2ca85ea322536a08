// Cubic and Lanczos Inits given an initialisation buffer at any address:
// the spec object built from a buffer 1, 2 or 3 bytes past a 4-byte
// boundary resizes exactly as one built from an aligned buffer, in both
// modes and after the mode switch (which reads the buffer again), and
// nothing outside the reported buffer size is written.
#include "image/resize_kit.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace rz;

struct Built {
    std::vector<uint8_t> spec, init;
    ResizeSpec* get() { return reinterpret_cast<ResizeSpec*>(spec.data()); }
};

constexpr size_t kPad = 64;

// Builds the spec with the init buffer `shift` bytes past a 64-byte
// boundary; the bytes around the reported size keep their fill.
void build(Built& b, Kind k, RoiSize from, RoiSize to, size_t shift)
{
    int32_t specSize = 0, initSize = 0;
    ASSERT_EQ(zyliResizeGetSize_8u(from, to, interpCode(k), 0, &specSize, &initSize), StatusOk);
    b.spec.assign(size_t(specSize), 0);
    b.init.assign(size_t(initSize) + 3 * kPad, 0xA5);
    uint8_t* base = b.init.data() + (kPad - reinterpret_cast<uintptr_t>(b.init.data()) % kPad) % kPad + kPad;
    uint8_t* p = base + shift;
    const StatusCode st = k == Kind::Cubic ? zyliResizeCubicInit_8u(from, to, 0.0f, 0.75f, b.get(), p)
                                           : zyliResizeLanczosInit_8u(from, to, k == Kind::Lanczos2 ? 2 : 3, b.get(), p);
    ASSERT_EQ(st, StatusOk);
    for (uint8_t* q = b.init.data(); q < p; ++q)
        ASSERT_EQ(*q, 0xA5) << "written before the buffer, shift " << shift;
    for (uint8_t* q = p + initSize; q < b.init.data() + b.init.size(); ++q)
        ASSERT_EQ(*q, 0xA5) << "written after the buffer, shift " << shift;
}

std::vector<uint8_t> resize(Built& b, Kind k, const Source<uint8_t>& src, RoiSize to)
{
    GuardedImage<uint8_t> dst(to.width, to.height, 3);
    std::vector<uint8_t> buf = workBuffer(b.get(), to, 3);
    const Compute<uint8_t> f = compute<uint8_t>(k, 3);
    EXPECT_EQ(f(src.first(), int32_t(src.stepBytes()), dst.ptr(), dst.step(), RoiPoint{0, 0}, to, 1, nullptr,
                b.get(), buf.data()),
              StatusOk);
    std::vector<uint8_t> out;
    for (int y = 0; y < to.height; ++y)
        for (int x = 0; x < to.width; ++x)
            for (int c = 0; c < 3; ++c)
                out.push_back(dst.at(x, y, c));
    return out;
}

TEST(ResizeInitBuffer, AnyAddressBuildsTheSameSpec)
{
    std::mt19937 gen(5);
    const RoiSize sizes[][2] = {{{37, 29}, {61, 17}}, {{90, 40}, {33, 71}}};
    for (Kind k : {Kind::Cubic, Kind::Lanczos2, Kind::Lanczos3})
        for (const auto& p : sizes) {
            const Source<uint8_t> src = randomSource<uint8_t>(p[0].width, p[0].height, 3, 0, gen);
            Built ref;
            build(ref, k, p[0], p[1], 0);
            const std::vector<uint8_t> want = resize(ref, k, src, p[1]);
            ASSERT_EQ(zyliResizeSetMode(1, ref.get()), StatusOk);
            const std::vector<uint8_t> wantQ14 = resize(ref, k, src, p[1]);
            for (size_t shift : {1, 2, 3}) {
                Built b;
                build(b, k, p[0], p[1], shift);
                EXPECT_EQ(resize(b, k, src, p[1]), want) << kindName(k) << " shift " << shift;
                ASSERT_EQ(zyliResizeSetMode(1, b.get()), StatusOk);
                EXPECT_EQ(resize(b, k, src, p[1]), wantQ14) << kindName(k) << " shift " << shift << " mode 1";
                ASSERT_EQ(zyliResizeSetMode(2, b.get()), StatusOk);
                EXPECT_EQ(resize(b, k, src, p[1]), want) << kindName(k) << " shift " << shift << " mode 2";
            }
        }
}

// The antialiasing Inits keep their source positions in the buffer while
// they build the tables: a buffer 1 to 7 bytes past an 8-byte boundary
// builds the same spec, and nothing outside the reported size is written.
TEST(ResizeInitBuffer, AntialiasingAtAnyAddress)
{
    std::mt19937 gen(9);
    const RoiSize from{53, 31}, to{24, 40};
    const Source<uint8_t> src = randomSource<uint8_t>(from.width, from.height, 1, 0, gen);
    for (const int kind : {2, 6, 16}) {
        int32_t specSize = 0, initSize = 0, bufSize = 0;
        ASSERT_EQ(zyliResizeGetSize_8u(from, to, kind, 1, &specSize, &initSize), StatusOk);
        std::vector<uint8_t> want;
        for (size_t shift = 0; shift < 8; ++shift) {
            std::vector<uint8_t> spec(static_cast<size_t>(specSize));
            std::vector<uint8_t> init(size_t(initSize) + 3 * kPad, 0xA5);
            uint8_t* p = init.data() + (kPad - reinterpret_cast<uintptr_t>(init.data()) % kPad) % kPad + kPad + shift;
            ResizeSpec* s = reinterpret_cast<ResizeSpec*>(spec.data());
            const StatusCode st = kind == 2   ? zyliResizeAntialiasingLinearInit(from, to, s, p)
                                  : kind == 6 ? zyliResizeAntialiasingCubicInit(from, to, 0.0f, 0.75f, s, p)
                                              : zyliResizeAntialiasingLanczosInit(from, to, 3, s, p);
            ASSERT_EQ(st, StatusOk) << kind;
            for (uint8_t* q = init.data(); q < p; ++q)
                ASSERT_EQ(*q, 0xA5) << "written before the buffer, kind " << kind << " shift " << shift;
            for (uint8_t* q = p + initSize; q < init.data() + init.size(); ++q)
                ASSERT_EQ(*q, 0xA5) << "written after the buffer, kind " << kind << " shift " << shift;
            ASSERT_EQ(zyliResizeGetBufferSize_8u(s, to, 1, &bufSize), StatusOk);
            std::vector<uint8_t> buf(static_cast<size_t>(bufSize));
            GuardedImage<uint8_t> dst(to.width, to.height, 1);
            ASSERT_EQ(zyliResizeAntialiasing_8u_C1R(src.first(), int32_t(src.stepBytes()), dst.ptr(), dst.step(),
                                                    RoiPoint{0, 0}, to, BorderKind(1), nullptr, s, buf.data()),
                      StatusOk);
            std::vector<uint8_t> got;
            for (int y = 0; y < to.height; ++y)
                for (int x = 0; x < to.width; ++x)
                    got.push_back(dst.at(x, y));
            if (shift == 0)
                want = got;
            else
                EXPECT_EQ(got, want) << "kind " << kind << " shift " << shift;
        }
    }
}

} // namespace
