// A C++ program built against an installed tree with find_package.
#include <zylsignal.h>
#include <zylvmath.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <vector>

int main()
{
    const LibVersionRecord* v = zylvmGetLibVersion();
    if (!v || v->major != 2026 || std::strncmp(v->name, "zylVM", 5) != 0) {
        std::fprintf(stderr, "unexpected version record\n");
        return 1;
    }
    std::vector<double> x{-2.0, -0.5, 0.0, 1.0, 3.0}, y(x.size());
    if (zylsExp_64f_A53(x.data(), y.data(), int32_t(x.size())) != StatusOk)
        return 2;
    for (size_t i = 0; i < x.size(); ++i)
        if (std::fabs(y[i] - std::exp(x[i])) > 1e-15 * std::exp(x[i]))
            return 3;
    // zylcore comes along with the signal library's target.
    void* p = zylMalloc(64);
    if (!p || (reinterpret_cast<uintptr_t>(p) & 63) != 0)
        return 4;
    zylFree(p);
    std::printf("%s %s: ok\n", v->name, v->version);
    return 0;
}
