// The inverse error functions beside plain loops over good scalar methods
// (no peer library has them in vector form): Giles' single-precision
// erfinv (a logarithm, a square root in the tail, a polynomial of degree 8)
// for ErfInv_32f, and the degree-7 rational functions of Wichura's normal
// quantile (AS 241, about 1e-16 relative) for CdfNormInv_64f and, through
// erfcinv(x) = -Phi^-1(x/2) / sqrt 2, for ErfcInv_64f. The double erfc
// kernels join with the C library's erfc in a loop. The same 4096 arguments
// in one run, a central and a whole-domain range per function. Names:
// Function_type/range/who, who being A24 A21 A11 (A53 A50 A26) or loop.
// Rates are elements per second; for the ratios ours / loop:
//
//   build/release/bench/zylvmath_bench --benchmark_filter='Inv_|Erfc_64f'
//       --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "zylvmath.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kLen = 4096;

struct Range {
    const char* name;
    double lo, hi;
    bool tails; // half the arguments at lo + 2^-k or hi - 2^-k, k up to 23 (float) or 50
};

template <class T>
std::vector<T> draw(const Range& r)
{
    std::mt19937_64 g(0x5EED);
    std::uniform_real_distribution<double> u(r.lo, r.hi), m(1, 2);
    std::uniform_int_distribution<int> k(1, sizeof(T) == 4 ? 23 : 50); // all inside the domain
    std::vector<T> v(kLen);
    for (size_t i = 0; i < v.size(); ++i) {
        double x = u(g);
        if (r.tails && i % 2)
            x = (i % 4 == 1) ? r.lo + std::ldexp(m(g), -k(g)) : r.hi - std::ldexp(m(g), -k(g));
        if (!(x > r.lo && x < r.hi))
            x = (r.lo + r.hi) / 2;
        v[i] = T(x);
    }
    return v;
}

template <class T>
using Body = std::function<void(const T* a, T* y, int n)>;

template <class T>
void add(const std::string& fn, const Range& r, const char* who, Body<T> f)
{
    const std::string name = fn + "/" + r.name + "/" + who;
    benchmark::RegisterBenchmark(name.c_str(), [r, f](benchmark::State& st) {
        const std::vector<T> a = draw<T>(r);
        std::vector<T> y(kLen);
        for (auto _ : st) {
            f(a.data(), y.data(), kLen);
            benchmark::DoNotOptimize(y.data());
            benchmark::ClobberMemory();
        }
        st.SetItemsProcessed(int64_t(st.iterations()) * kLen);
    });
}

template <class T>
Body<T> ours(StatusCode (*k)(const T*, T*, int32_t))
{
    return [k](const T* a, T* y, int n) { k(a, y, n); };
}

template <class T, class F>
Body<T> loop(F f)
{
    return [f](const T* a, T* y, int n) {
        for (int i = 0; i < n; ++i)
            y[i] = f(a[i]);
    };
}

// Giles' single-precision erfinv.
float gilesErfInv(float x)
{
    float w = -std::log((1.0f - x) * (1.0f + x)), p;
    if (w < 5.0f) {
        w = w - 2.5f;
        p = 2.81022636e-08f;
        p = 3.43273939e-07f + p * w;
        p = -3.5233877e-06f + p * w;
        p = -4.39150654e-06f + p * w;
        p = 0.00021858087f + p * w;
        p = -0.00125372503f + p * w;
        p = -0.00417768164f + p * w;
        p = 0.246640727f + p * w;
        p = 1.50140941f + p * w;
    } else {
        w = std::sqrt(w) - 3.0f;
        p = -0.000200214257f;
        p = 0.000100950558f + p * w;
        p = 0.00134934322f + p * w;
        p = -0.00367342844f + p * w;
        p = 0.00573950773f + p * w;
        p = -0.0076224613f + p * w;
        p = 0.00943887047f + p * w;
        p = 1.00167406f + p * w;
        p = 2.83297682f + p * w;
    }
    return p * x;
}

// Wichura's normal quantile (AS 241, PPND16).
double poly7(const double (&c)[8], double r)
{
    double s = c[7];
    for (int k = 6; k >= 0; --k)
        s = s * r + c[k];
    return s;
}
double wichuraQuantile(double p)
{
    static constexpr double a[8] = {3.3871328727963666080e0, 1.3314166789178437745e+2, 1.9715909503065514427e+3,
                                    1.3731693765509461125e+4, 4.5921953931549871457e+4, 6.7265770927008700853e+4,
                                    3.3430575583588128105e+4, 2.5090809287301226727e+3};
    static constexpr double b[8] = {1.0, 4.2313330701600911252e+1, 6.8718700749205790830e+2,
                                    5.3941960214247511077e+3, 2.1213794301586595867e+4, 3.9307895800092710610e+4,
                                    2.8729085735721942674e+4, 5.2264952788528545610e+3};
    static constexpr double c[8] = {1.42343711074968357734e0, 4.63033784615654529590e0, 5.76949722146069140550e0,
                                    3.64784832476320460504e0, 1.27045825245236838258e0, 2.41780725177450611770e-1,
                                    2.27238449892691845833e-2, 7.74545014278341407640e-4};
    static constexpr double d[8] = {1.0, 2.05319162663775882187e0, 1.67638483018380384940e0,
                                    6.89767334985100004550e-1, 1.48103976427480074590e-1, 1.51986665636164571966e-2,
                                    5.47593808499534494600e-4, 1.05075007164441684324e-9};
    static constexpr double e[8] = {6.65790464350110377720e0, 5.46378491116411436990e0, 1.78482653991729133580e0,
                                    2.96560571828504891230e-1, 2.65321895265761230930e-2, 1.24266094738807843860e-3,
                                    2.71155556874348757815e-5, 2.01033439929228813265e-7};
    static constexpr double f[8] = {1.0, 5.99832206555887937690e-1, 1.36929880922735805310e-1,
                                    1.48753612908506148525e-2, 7.86869131145613259100e-4, 1.84631831751005468180e-5,
                                    1.42151175831644588870e-7, 2.04426310338993978564e-15};
    const double q = p - 0.5;
    if (std::fabs(q) <= 0.425) {
        const double r = 0.180625 - q * q;
        return q * poly7(a, r) / poly7(b, r);
    }
    double r = std::sqrt(-std::log(q < 0 ? p : 1.0 - p));
    double z;
    if (r <= 5.0) {
        r -= 1.6;
        z = poly7(c, r) / poly7(d, r);
    } else {
        r -= 5.0;
        z = poly7(e, r) / poly7(f, r);
    }
    return q < 0 ? -z : z;
}

const int kRegistered = [] {
    for (const Range& r : {Range{"central", -0.9, 0.9, false}, Range{"whole", -1.0, 1.0, true}}) {
        add<float>("ErfInv_32f", r, "A24", ours(zylsErfInv_32f_A24));
        add<float>("ErfInv_32f", r, "A21", ours(zylsErfInv_32f_A21));
        add<float>("ErfInv_32f", r, "A11", ours(zylsErfInv_32f_A11));
        add<float>("ErfInv_32f", r, "loop", loop<float>(gilesErfInv));
    }
    for (const Range& r : {Range{"central", 0.1, 1.9, false}, Range{"whole", 0.0, 2.0, true}}) {
        add<double>("ErfcInv_64f", r, "A53", ours(zylsErfcInv_64f_A53));
        add<double>("ErfcInv_64f", r, "A50", ours(zylsErfcInv_64f_A50));
        add<double>("ErfcInv_64f", r, "A26", ours(zylsErfcInv_64f_A26));
        add<double>("ErfcInv_64f", r, "loop",
                    loop<double>([](double x) { return -0.70710678118654752 * wichuraQuantile(0.5 * x); }));
    }
    for (const Range& r : {Range{"central", 0.05, 0.95, false}, Range{"whole", 0.0, 1.0, true}}) {
        add<double>("CdfNormInv_64f", r, "A53", ours(zylsCdfNormInv_64f_A53));
        add<double>("CdfNormInv_64f", r, "A50", ours(zylsCdfNormInv_64f_A50));
        add<double>("CdfNormInv_64f", r, "A26", ours(zylsCdfNormInv_64f_A26));
        add<double>("CdfNormInv_64f", r, "loop", loop<double>(wichuraQuantile));
    }
    for (const Range& r : {Range{"central", -3.0, 3.0, false}, Range{"wide", -6.0, 27.0, false}}) {
        add<double>("Erfc_64f", r, "A53", ours(zylsErfc_64f_A53));
        add<double>("Erfc_64f", r, "A50", ours(zylsErfc_64f_A50));
        add<double>("Erfc_64f", r, "A26", ours(zylsErfc_64f_A26));
        add<double>("Erfc_64f", r, "loop", loop<double>([](double x) { return std::erfc(x); }));
    }
    return 0;
}();

} // namespace
