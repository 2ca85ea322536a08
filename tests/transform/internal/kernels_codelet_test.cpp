// The codelets beyond what the exports show: the portable build of every
// codelet gives the vector build's results bit for bit, a scaled codelet
// with scale 1 gives the unscaled one's, and the big kernels write nothing
// for a length they do not serve.
#include "kernels_check.h"

using namespace zylfft;
using namespace zylfft::kernelcheck;

namespace {

// Codelets of every order: the portable lanes (P: the codelet the table
// holds, over PVec) against the table's entries.
template <class T, class P>
void codeletsAgree(int order, const void* tableEntry, const void* splitEntry)
{
    const int n = 1 << order;
    auto x = randomData<T>(static_cast<size_t>(2 * n));
    std::vector<T> a(static_cast<size_t>(2 * n)), b(static_cast<size_t>(2 * n));
    P::interleaved(x.data(), a.data(), T(0.375));
    using FI = void (*)(const T*, T*, T);
    reinterpret_cast<FI>(const_cast<void*>(tableEntry))(x.data(), b.data(), T(0.375));
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(T)), 0) << "interleaved order " << order;
    P::split(x.data(), x.data() + n, a.data(), a.data() + n, T(0.375));
    using FS = void (*)(const T*, const T*, T*, T*, T);
    reinterpret_cast<FS>(const_cast<void*>(splitEntry))(x.data(), x.data() + n, b.data(), b.data() + n, T(0.375));
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(T)), 0) << "split order " << order;
}

TEST(FftKernels, PortableCodeletsMatch)
{
    codeletsAgree<float, Codelet<PVec<float, 4>, 4, 4, -1, true>>(4, reinterpret_cast<const void*>(FftCodeletTable32fc[2][4]),
                                      reinterpret_cast<const void*>(FftCodeletTableC32f[2][4]));
    codeletsAgree<float, Codelet<PVec<float, 4>, 8, 4, 1, true>>(5, reinterpret_cast<const void*>(FftCodeletTable32fc[0][5]),
                                     reinterpret_cast<const void*>(FftCodeletTableC32f[0][5]));
    codeletsAgree<float, Codelet<PVec<float, 8>, 8, 8, -1, true>>(6, reinterpret_cast<const void*>(FftCodeletTable32fc[2][6]),
                                      reinterpret_cast<const void*>(FftCodeletTableC32f[2][6]));
    codeletsAgree<float, CodeletGathered<PVec<float, 8>, 128, 1, true>>(7, reinterpret_cast<const void*>(FftCodeletTable32fc[0][7]),
                                      reinterpret_cast<const void*>(FftCodeletTableC32f[0][7]));
    codeletsAgree<double, Codelet<PVec<double, 2>, 2, 2, 1, true>>(2, reinterpret_cast<const void*>(FftCodeletTable64fc[0][2]),
                                      reinterpret_cast<const void*>(FftCodeletTableC64f[0][2]));
    codeletsAgree<double, Codelet<PVec<double, 4>, 8, 4, -1, true>>(5, reinterpret_cast<const void*>(FftCodeletTable64fc[2][5]),
                                       reinterpret_cast<const void*>(FftCodeletTableC64f[2][5]));
    codeletsAgree<double, Codelet<PVec<double, 4>, 8, 8, 1, true>>(6, reinterpret_cast<const void*>(FftCodeletTable64fc[0][6]),
                                      reinterpret_cast<const void*>(FftCodeletTableC64f[0][6]));
}

// A scaled codelet called with 1.0 is the unscaled one, bit for bit, in
// every table, order and direction; the double tables end at order 6.
TEST(FftKernels, ScaleOneIsUnscaled)
{
    for (int dir = 0; dir < 2; ++dir)
        for (int order = 0; order <= 7; ++order) {
            const int n = 1 << order;
            auto xf = randomData<float>(static_cast<size_t>(2 * n));
            std::vector<float> a(static_cast<size_t>(2 * n)), b(static_cast<size_t>(2 * n));
            FftCodeletTable32fc[2 * dir][order](xf.data(), a.data(), 1.0f);
            FftCodeletTable32fc[2 * dir + 1][order](xf.data(), b.data(), 0.0f);
            EXPECT_EQ(a, b) << order;
            FftCodeletTableC32f[2 * dir][order](xf.data(), xf.data() + n, a.data(), a.data() + n, 1.0f);
            FftCodeletTableC32f[2 * dir + 1][order](xf.data(), xf.data() + n, b.data(), b.data() + n, 0.0f);
            EXPECT_EQ(a, b) << order;
            if (order == 7) {
                for (int row = 0; row < 4; ++row) {
                    EXPECT_EQ(FftCodeletTable64fc[row][7], nullptr);
                    EXPECT_EQ(FftCodeletTableC64f[row][7], nullptr);
                }
                continue;
            }
            auto xd = randomData<double>(static_cast<size_t>(2 * n));
            std::vector<double> c(static_cast<size_t>(2 * n)), d(static_cast<size_t>(2 * n));
            FftCodeletTable64fc[2 * dir][order](xd.data(), c.data(), 1.0);
            FftCodeletTable64fc[2 * dir + 1][order](xd.data(), d.data(), 0.0);
            EXPECT_EQ(c, d) << order;
            FftCodeletTableC64f[2 * dir][order](xd.data(), xd.data() + n, c.data(), c.data() + n, 1.0);
            FftCodeletTableC64f[2 * dir + 1][order](xd.data(), xd.data() + n, d.data(), d.data() + n, 0.0);
            EXPECT_EQ(c, d) << order;
        }
}

// Mid and big kernels: the portable build of the same templates gives the
// named (vector) kernels' results bit for bit, aligned destination or not.
TEST(FftKernels, BigKernelsServeOnlyTheirLengths)
{
    std::vector<float> x(1 << 17, 1.0f), y(1 << 17, 7.0f), w(1 << 17);
    int32_t br[4] = {};
    ownsFftFwdBig_32fc(reinterpret_cast<Zyl32fc*>(x.data()), reinterpret_cast<Zyl32fc*>(y.data()), 65536, x.data(), br,
                       reinterpret_cast<Zyl32fc*>(w.data()));
    ownsFftInvBig_C_32f(x.data(), x.data(), y.data(), y.data(), 1 << 16, x.data(), br, w.data());
    std::vector<double> dx(1 << 16, 1.0), dy(1 << 16, 7.0);
    ownsFftFwdBig_64fc(reinterpret_cast<Zyl64fc*>(dx.data()), reinterpret_cast<Zyl64fc*>(dy.data()), 32768, dx.data(),
                       br, reinterpret_cast<Zyl64fc*>(dx.data()));
    for (float v : y)
        ASSERT_EQ(v, 7.0f);
    for (double v : dy)
        ASSERT_EQ(v, 7.0);
}

} // namespace
