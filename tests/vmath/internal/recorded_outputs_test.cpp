// Every kernel of every record against checksums of what it gave before the
// block drivers were merged (the powers and the inverse trigonometric
// functions: before their lane forms joined the frame's): results, statuses and the hook's calls on mixed random and
// special data, over every length up to 70 at an odd offset, one long vector
// and in place (the constant-exponent powers for a list of exponents). A change to a kernel's arithmetic changes its row
// on purpose; regenerate the table with
//   ZYL_RECORD_OUTPUTS=tests/vmath/internal/recorded_outputs.inc
//       build/release/tests/zylvmath_internal_tests --gtest_filter='RecordedOutputs.*'
// (the test then writes the table there instead of comparing) and say why in
// the commit.
#include "vmath/arith/arith.h"
#include "vmath/exp/exp.h"
#include "vmath/frame/frame.h"
#include "vmath/frame/record.h"
#include "vmath/invtrig/invtrig.h"
#include "vmath/log/log.h"
#include "vmath/pow/pow.h"
#include "vmath/root/root.h"
#include "vmath/trig/trig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// ---- the hook's calls -------------------------------------------------------------

// FNV-1a over 64-bit words.
struct Hash {
    uint64_t h = 0xCBF29CE484222325ull;
    void add(uint64_t v)
    {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 0x100000001B3ull;
        }
    }
};

struct Spy {
    bool on = false;
    Hash* hash = nullptr;
    int64_t calls = 0;
    const void* args[4] = {}; // the call's src1, src2, dst1, dst2
};
Spy gSpy;

// Which of the call's arrays a pointer is (0..3), 7 for none.
uint64_t role(const void* p)
{
    for (int i = 0; i < 4; ++i)
        if (p == gSpy.args[i])
            return uint64_t(i);
    return 7;
}

} // namespace

// This program's hook stands in for the library's empty one (the archive's
// object is not linked when the program defines the symbol): it adds every
// call, in order, to the running checksum.
void ownVmErrorCallout(int32_t status, int32_t index, const void* src1, const void* src2, void* dst1, void* dst2,
                       const int32_t* context)
{
    if (!gSpy.on)
        return;
    ++gSpy.calls;
    gSpy.hash->add(0xCA11u);
    gSpy.hash->add(uint64_t(uint32_t(status)) | uint64_t(uint32_t(index)) << 32);
    gSpy.hash->add(role(src1) | role(src2) << 4 | role(dst1) << 8 | role(dst2) << 12 |
                   uint64_t(context != nullptr) << 16);
}

namespace {

// ---- data ---------------------------------------------------------------------------

template <class F>
using Bits = std::conditional_t<sizeof(F) == 4, uint32_t, uint64_t>;

// Built from integers only, so that every build makes the same values.
template <class F>
std::vector<F> realData()
{
    using U = Bits<F>;
    constexpr bool single = sizeof(F) == 4;
    constexpr int mant = single ? 23 : 52;
    constexpr int bias = single ? 127 : 1023;
    std::mt19937_64 g(single ? 0xF32 : 0xF64);
    const auto make = [&](bool neg, int e, U m) {
        return std::bit_cast<F>(U(neg) << (mant + (single ? 8 : 11)) | U(e + bias) << mant | (m & ((U(1) << mant) - 1)));
    };
    const auto between = [&](int lo, int hi) { return lo + int(g() % uint64_t(hi - lo + 1)); };
    std::vector<F> v;
    // Special values and the edges of the formats.
    const U sign = U(1) << (mant + (single ? 8 : 11));
    const U inf = U((single ? 0xFFu : 0x7FFu)) << mant;
    const U quiet = U(1) << (mant - 1);
    for (U b : {U(0), U(1), U(2), U(quiet), (U(1) << mant) - 1, U(1) << mant, inf - 1, inf, inf | quiet,
                inf | 1, inf | quiet | 0x1234, inf | 0x55})
        for (U s : {U(0), sign})
            v.push_back(std::bit_cast<F>(b | s));
    for (double d : {1.0, 0.5, 2.0, 0.75, 1.5, 3.0, 10.0, 0.1, 3.14159265358979, 1.5707963267948966,
                     0.7853981633974483, 88.72283935546875, 87.33654022216797, 89.41598510742188, 103.97,
                     709.782712893384, 708.3964185322641, 744.4400719213812, 710.4758600739439, 1e-5,
                     1e5, 1e10, 1e30, 1e-30, 65536.0, 524288.0, 1e6, 3e8, 1e15, 1e16, 1e20, 1e200, 1e-200,
                     0.999999, 1.000001, -0.999999, 1e-7, 1.1754943508222875e-38, 2.2250738585072014e-308})
        for (double s : {1.0, -1.0})
            v.push_back(F(s * d));
    // Random encodings of every kind, every binade, and ordinary magnitudes.
    for (int i = 0; i < 256; ++i)
        v.push_back(std::bit_cast<F>(U(g())));
    for (int i = 0; i < 512; ++i)
        v.push_back(make(g() & 1, between(1 - bias, bias), U(g())));
    for (int i = 0; i < 512; ++i)
        v.push_back(make(g() & 1, between(-12, 12), U(g())));
    for (int i = 0; i < 256; ++i)
        v.push_back(make(g() & 1, between(-40, -1), U(g())));
    for (int i = 0; i < 256; ++i)
        v.push_back(F(int64_t(g() % 25601) - 12800) / F(16)); // multiples of 1/16 in [-800, 800]
    for (int i = 0; i < 128; ++i)
        v.push_back(std::bit_cast<F>(U(g() % (U(1) << mant)) | (g() & 1 ? sign : U(0)))); // denormals
    for (size_t i = v.size() - 1; i > 0; --i)
        std::swap(v[i], v[g() % (i + 1)]);
    return v;
}

template <class T>
std::vector<T> data(int which)
{
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        std::vector<T> v = realData<T>();
        if (which) // the second source: the same values in another order
            std::rotate(v.begin(), v.begin() + 101, v.end());
        return v;
    } else {
        using F = decltype(T{}.re);
        const std::vector<F> r = realData<F>();
        std::vector<T> v(r.size());
        for (size_t i = 0; i < r.size(); ++i)
            v[i] = T{r[i], r[(i * 7 + 13 + which * 5) % r.size()]};
        return v;
    }
}

// ---- running a kernel ------------------------------------------------------------------

// The complex trigonometric functions and their inverses take their values
// from the C runtime's extended-precision complex functions, whose last bits
// come from the x87 unit's transcendental instructions and so differ between
// processors. Their rows hold each value's class, sign and exponent (with
// the statuses and the hook's calls, as every row); the complex tests hold
// the values to their accuracy against GNU MPC.
const char* const kProcessorDependent[] = {"Cos_32fc",  "Cos_64fc",  "Sin_32fc",  "Sin_64fc",
                                           "Tan_32fc",  "Tan_64fc",  "Acos_32fc", "Acos_64fc",
                                           "Asin_32fc", "Asin_64fc", "Atan_32fc", "Atan_64fc"};
bool gCoarse = false;

template <class T>
void hashValues(Hash& h, const T* p, int64_t n)
{
    for (int64_t i = 0; i < n; ++i) {
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            // Which NaN comes out may depend on how the compiler ordered an
            // operation; that is not what this test guards.
            constexpr int kMantissa = std::numeric_limits<T>::digits - 1;
            if (p[i] != p[i])
                h.add(0x7FF8);
            else if (gCoarse)
                h.add(uint64_t(std::bit_cast<Bits<T>>(p[i]) >> kMantissa));
            else
                h.add(uint64_t(std::bit_cast<Bits<T>>(p[i])));
        } else {
            hashValues(h, &p[i].re, 1);
            hashValues(h, &p[i].im, 1);
        }
    }
}

// A kernel of any shape as one call on arrays at an offset: the sources,
// then the destinations; in place, the first destination is the first
// source.
template <class T, class U>
struct Runner {
    int sources, dests;
    std::function<StatusCode(const T*, const T*, U*, U*, int32_t)> call;
};

template <class T, class U>
Runner<T, U> runner(VmKernel1<T, U>* k)
{
    return {1, 1, [k](const T* a, const T*, U* y, U*, int32_t n) { return k(a, y, n); }};
}
template <class T>
Runner<T, T> runner(VmKernel2<T>* k)
{
    return {2, 1, [k](const T* a, const T* b, T* y, T*, int32_t n) { return k(a, b, y, n); }};
}
template <class T>
Runner<T, T> runner(VmKernel1x2<T>* k)
{
    return {1, 2, [k](const T* a, const T*, T* y, T* z, int32_t n) { return k(a, y, z, n); }};
}

// The constant exponents of Powx: every kind of hand-over and inline path
// (zero, one, halves, thirds, small integers of both signs) and the general
// method, the special values among them.
constexpr double kPowxExponents[] = {2.375, 0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 2.0, 3.0, -2.0, -3.0, -4.0,
                                     1.0 / 3, 2.0 / 3, 1.5, 7.0, -5.0, 1e-3, 300.0, -2.5,
                                     __builtin_inf(), -__builtin_inf(), __builtin_nan("")};

// A constant-exponent kernel as one runner that calls it once per exponent,
// each call's status and results going to the checksum (in place, the first
// exponent only: the call overwrites its source).
template <class T, class K>
Runner<T, T> powxRunner(K* k)
{
    return {1, 1, [k](const T* a, const T*, T* y, T*, int32_t n) {
                for (double e : kPowxExponents) {
                    StatusCode s;
                    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                        s = k(a, T(e), y, n);
                    } else {
                        using F = decltype(T{}.re);
                        const T c{F(e), F(e == 2.375 ? 0.5 : 0.0)};
                        if constexpr (std::is_same_v<K, VmKernelPowx_64fc>)
                            s = k(a, &c, y, n);
                        else
                            s = k(a, c, y, n);
                    }
                    gSpy.hash->add(uint64_t(uint32_t(s)));
                    hashValues(*gSpy.hash, y, n);
                    if (static_cast<const void*>(a) == y)
                        break;
                }
                return StatusOk;
            }};
}

template <class T, class U>
uint64_t checksum(const Runner<T, U>& r)
{
    const std::vector<T> a0 = data<T>(0), b0 = data<T>(1);
    Hash h;
    gSpy.hash = &h;
    const auto one = [&](int off, int n, bool inPlace) {
        std::vector<T> a(a0.begin(), a0.end()), b(b0.begin(), b0.end());
        std::vector<U> y(a0.size(), U{}), z(a0.size(), U{});
        const T* pa = a.data() + off;
        const T* pb = b.data() + off;
        U* py = y.data() + off;
        U* pz = z.data() + off;
        if constexpr (std::is_same_v<T, U>)
            if (inPlace)
                py = a.data() + off;
        gSpy.args[0] = pa;
        gSpy.args[1] = r.sources == 2 ? pb : pa;
        gSpy.args[2] = py;
        gSpy.args[3] = r.dests == 2 ? pz : py;
        gSpy.on = true;
        const StatusCode s = r.call(pa, pb, py, pz, n);
        gSpy.on = false;
        h.add(uint64_t(uint32_t(s)));
        hashValues(h, py, n);
        if (r.dests == 2)
            hashValues(h, pz, n);
    };
    for (int n = 1; n <= 70; ++n)
        one(1 + 3 * n, n, false);
    one(0, int(a0.size()), false);
    one(5, 333, true);
    return h.h;
}

struct Row {
    const char* name;
    uint64_t sum[3];
};

const Row kRecorded[] = {
#include "recorded_outputs.inc"
};

// make(kernel) gives the kernel's runner.
template <class K, class Make>
void checkRecordBy(const char* name, const VmFunctionRecord<K>& rec, std::map<std::string, const Row*>& want,
                   std::FILE* record, Make make)
{
    gCoarse = std::any_of(std::begin(kProcessorDependent), std::end(kProcessorDependent),
                          [&](const char* n) { return std::strcmp(n, name) == 0; });
    uint64_t got[3];
    for (int s = 0; s < 3; ++s)
        got[s] = checksum(make(rec.kernel[s]));
    gCoarse = false;
    if (record) {
        std::fprintf(record, "    {\"%s\", {0x%016llXull, 0x%016llXull, 0x%016llXull}},\n", name,
                     (unsigned long long)got[0], (unsigned long long)got[1], (unsigned long long)got[2]);
        return;
    }
    const auto it = want.find(name);
    ASSERT_NE(it, want.end()) << name << " has no recorded row";
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(got[s], it->second->sum[s]) << name << " slot " << s;
    want.erase(it);
}

template <class K>
void checkRecord(const char* name, const VmFunctionRecord<K>& rec, std::map<std::string, const Row*>& want,
                 std::FILE* record)
{
    checkRecordBy(name, rec, want, record, [](K* k) { return runner(k); });
}

TEST(RecordedOutputs, EveryKernelGivesWhatItGaveBefore)
{
    const char* path = std::getenv("ZYL_RECORD_OUTPUTS");
    std::FILE* record = path ? std::fopen(path, "w") : nullptr;
    if (path) {
        ASSERT_NE(record, nullptr) << "cannot write " << path;
    }
    std::map<std::string, const Row*> want;
    for (const Row& r : kRecorded)
        want[r.name] = &r;
#define ZYL_ROW(n) checkRecord(#n, ownVmRecord##n, want, record)
    ZYL_ROW(Abs_32f), ZYL_ROW(Abs_32fc), ZYL_ROW(Abs_64f), ZYL_ROW(Abs_64fc);
    ZYL_ROW(Add_32f), ZYL_ROW(Add_32fc), ZYL_ROW(Add_64f), ZYL_ROW(Add_64fc);
    ZYL_ROW(CIS_32fc), ZYL_ROW(CIS_64fc), ZYL_ROW(Cbrt_32f), ZYL_ROW(Cbrt_64f);
    ZYL_ROW(Ceil_32f), ZYL_ROW(Ceil_64f), ZYL_ROW(Conj_32fc), ZYL_ROW(Conj_64fc);
    ZYL_ROW(Cos_32f), ZYL_ROW(Cos_32fc), ZYL_ROW(Cos_64f), ZYL_ROW(Cos_64fc);
    ZYL_ROW(Cosh_32f), ZYL_ROW(Cosh_32fc), ZYL_ROW(Cosh_64f), ZYL_ROW(Cosh_64fc);
    ZYL_ROW(Div_32f), ZYL_ROW(Div_32fc), ZYL_ROW(Div_64f), ZYL_ROW(Div_64fc);
    ZYL_ROW(Exp_32f), ZYL_ROW(Exp_32fc), ZYL_ROW(Exp_64f), ZYL_ROW(Exp_64fc);
    ZYL_ROW(Expm1_32f), ZYL_ROW(Expm1_64f), ZYL_ROW(Floor_32f), ZYL_ROW(Floor_64f);
    ZYL_ROW(Frac_32f), ZYL_ROW(Frac_64f), ZYL_ROW(Hypot_32f), ZYL_ROW(Hypot_64f);
    ZYL_ROW(InvCbrt_32f), ZYL_ROW(InvCbrt_64f), ZYL_ROW(InvSqrt_32f), ZYL_ROW(InvSqrt_64f);
    ZYL_ROW(Inv_32f), ZYL_ROW(Inv_64f), ZYL_ROW(Ln_32f), ZYL_ROW(Ln_32fc), ZYL_ROW(Ln_64f), ZYL_ROW(Ln_64fc);
    ZYL_ROW(Log10_32f), ZYL_ROW(Log10_32fc), ZYL_ROW(Log10_64f), ZYL_ROW(Log10_64fc);
    ZYL_ROW(Log1p_32f), ZYL_ROW(Log1p_64f), ZYL_ROW(Modf_32f), ZYL_ROW(Modf_64f);
    ZYL_ROW(MulByConj_32fc), ZYL_ROW(MulByConj_64fc), ZYL_ROW(Mul_32f), ZYL_ROW(Mul_32fc);
    ZYL_ROW(Mul_64f), ZYL_ROW(Mul_64fc), ZYL_ROW(NearbyInt_32f), ZYL_ROW(NearbyInt_64f);
    ZYL_ROW(Rint_32f), ZYL_ROW(Rint_64f), ZYL_ROW(Round_32f), ZYL_ROW(Round_64f);
    ZYL_ROW(SinCos_32f), ZYL_ROW(SinCos_64f), ZYL_ROW(Sin_32f), ZYL_ROW(Sin_32fc);
    ZYL_ROW(Sin_64f), ZYL_ROW(Sin_64fc), ZYL_ROW(Sinh_32f), ZYL_ROW(Sinh_32fc);
    ZYL_ROW(Sinh_64f), ZYL_ROW(Sinh_64fc), ZYL_ROW(Sqr_32f), ZYL_ROW(Sqr_64f);
    ZYL_ROW(Sqrt_32f), ZYL_ROW(Sqrt_32fc), ZYL_ROW(Sqrt_64f), ZYL_ROW(Sqrt_64fc);
    ZYL_ROW(Sub_32f), ZYL_ROW(Sub_32fc), ZYL_ROW(Sub_64f), ZYL_ROW(Sub_64fc);
    ZYL_ROW(Tan_32f), ZYL_ROW(Tan_32fc), ZYL_ROW(Tan_64f), ZYL_ROW(Tan_64fc);
    ZYL_ROW(Tanh_32f), ZYL_ROW(Tanh_32fc), ZYL_ROW(Tanh_64f), ZYL_ROW(Tanh_64fc);
    ZYL_ROW(Trunc_32f), ZYL_ROW(Trunc_64f);
    ZYL_ROW(Acos_32f), ZYL_ROW(Acos_32fc), ZYL_ROW(Acos_64f), ZYL_ROW(Acos_64fc);
    ZYL_ROW(Arg_32fc), ZYL_ROW(Arg_64fc), ZYL_ROW(Asin_32f), ZYL_ROW(Asin_32fc);
    ZYL_ROW(Asin_64f), ZYL_ROW(Asin_64fc), ZYL_ROW(Atan2_32f), ZYL_ROW(Atan2_64f);
    ZYL_ROW(Atan_32f), ZYL_ROW(Atan_32fc), ZYL_ROW(Atan_64f), ZYL_ROW(Atan_64fc);
    ZYL_ROW(Pow2o3_32f), ZYL_ROW(Pow2o3_64f), ZYL_ROW(Pow3o2_32f), ZYL_ROW(Pow3o2_64f);
    ZYL_ROW(Pow_32f), ZYL_ROW(Pow_32fc), ZYL_ROW(Pow_64f), ZYL_ROW(Pow_64fc);
#define ZYL_POWX_ROW(n, T) checkRecordBy(#n, ownVmRecord##n, want, record, [](auto* k) { return powxRunner<T>(k); })
    ZYL_POWX_ROW(Powx_32f, float), ZYL_POWX_ROW(Powx_32fc, Zyl32fc), ZYL_POWX_ROW(Powx_64f, double);
    ZYL_POWX_ROW(Powx_64fc, Zyl64fc);
#undef ZYL_POWX_ROW
#undef ZYL_ROW
    if (record) {
        std::fclose(record);
        GTEST_SKIP() << "table written to " << path << ", nothing compared";
    }
    for (const auto& [name, row] : want)
        ADD_FAILURE() << "recorded row " << name << " belongs to no record";
    EXPECT_GT(gSpy.calls, 1000) << "the hook of this program was not the one the kernels called";
}

} // namespace
