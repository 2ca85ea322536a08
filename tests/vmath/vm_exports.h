// The exports of libzylvmath as the frame tests see them: each family's test
// file registers its exports once,
//
//   static const vmtest::VmRegister kExports{
//       vmtest::vmExport("zylsAbs_32f_A24", zylsAbs_32f_A24), ...};
//
// and the frame tests (argument checks, the caller's floating-point state)
// run over every registered export.
#pragma once

#include "zylvmath.h"

#include "ulp.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace vmtest {

enum class VmType { F32, F64, C32, C64 };

template <class T>
constexpr VmType vmTypeOf()
{
    if constexpr (std::is_same_v<T, float>)
        return VmType::F32;
    else if constexpr (std::is_same_v<T, double>)
        return VmType::F64;
    else if constexpr (std::is_same_v<T, Zyl32fc>)
        return VmType::C32;
    else
        return VmType::C64;
}

inline size_t vmTypeSize(VmType t)
{
    switch (t) {
    case VmType::F32: return 4;
    case VmType::F64: return 8;
    case VmType::C32: return 8;
    default: return 16;
    }
}

struct VmExport {
    std::string name;
    int sources;
    int destinations;
    VmType srcType;
    VmType dstType;
    // (src1, src2, dst1, dst2, len); unused pointers are ignored.
    std::function<StatusCode(const void*, const void*, void*, void*, int32_t)> call;
};

inline std::vector<VmExport>& vmExports()
{
    static std::vector<VmExport> all;
    return all;
}

struct VmRegister {
    VmRegister(std::initializer_list<VmExport> list)
    {
        for (const auto& e : list)
            vmExports().push_back(e);
    }
};

template <class S, class D>
VmExport vmExport(const char* name, StatusCode (*f)(const S*, D*, int32_t))
{
    return {name, 1, 1, vmTypeOf<S>(), vmTypeOf<D>(), [f](const void* a, const void*, void* d, void*, int32_t n) {
                return f(static_cast<const S*>(a), static_cast<D*>(d), n);
            }};
}

template <class S, class D>
VmExport vmExport(const char* name, StatusCode (*f)(const S*, const S*, D*, int32_t))
{
    return {name, 2, 1, vmTypeOf<S>(), vmTypeOf<D>(),
            [f](const void* a, const void* b, void* d, void*, int32_t n) {
                return f(static_cast<const S*>(a), static_cast<const S*>(b), static_cast<D*>(d), n);
            }};
}

template <class S, class D>
VmExport vmExport(const char* name, StatusCode (*f)(const S*, D*, D*, int32_t))
{
    return {name, 1, 2, vmTypeOf<S>(), vmTypeOf<D>(), [f](const void* a, const void*, void* d1, void* d2, int32_t n) {
                return f(static_cast<const S*>(a), static_cast<D*>(d1), static_cast<D*>(d2), n);
            }};
}

// Source data for a type: values of every binade with the special values
// mixed in, as bytes.
inline std::vector<unsigned char> vmSampleData(VmType t, size_t count, int salt)
{
    std::vector<unsigned char> bytes(count * vmTypeSize(t));
    std::mt19937_64 g(0x51ED + salt);
    const bool single = t == VmType::F32 || t == VmType::C32;
    const size_t parts = count * ((t == VmType::C32 || t == VmType::C64) ? 2 : 1);
    const auto sf = specialValues<float>();
    const auto sd = specialValues<double>();
    for (size_t i = 0; i < parts; ++i) {
        const bool sp = g() % 9 == 0;
        if (single) {
            float v = sp ? sf[g() % sf.size()] : randomAnyBinade<float>(g);
            if (!sp && g() % 2)
                v = randomInBinades<float>(-3, 4, g);
            std::memcpy(&bytes[i * 4], &v, 4);
        } else {
            double v = sp ? sd[g() % sd.size()] : randomAnyBinade<double>(g);
            if (!sp && g() % 2)
                v = randomInBinades<double>(-3, 4, g);
            std::memcpy(&bytes[i * 8], &v, 8);
        }
    }
    return bytes;
}

} // namespace vmtest
