// The address sanitizer as seen from a test program that may not be
// instrumented itself: the sanitized build runs the release build's
// public-interface programs with the sanitizer's runtime preloaded, so its
// presence is looked up at run time, not at compile time.
#pragma once

#include <cstddef>
#include <dlfcn.h>

namespace zyltest {

using PoisonFn = void (*)(const volatile void*, size_t);

inline PoisonFn sanitizerEntry(const char* name)
{
    return reinterpret_cast<PoisonFn>(dlsym(RTLD_DEFAULT, name));
}

// Whether the sanitizer's runtime is in the process.
inline bool addressSanitizerLoaded()
{
    static const bool loaded = sanitizerEntry("__asan_poison_memory_region") != nullptr;
    return loaded;
}

// Marks `n` bytes at `p` unaddressable (on) or addressable again (off) when
// the runtime is loaded; otherwise does nothing.
inline void poisonBytes(const void* p, size_t n, bool on)
{
    static const PoisonFn poisonFn = sanitizerEntry("__asan_poison_memory_region");
    static const PoisonFn unpoisonFn = sanitizerEntry("__asan_unpoison_memory_region");
    const PoisonFn f = on ? poisonFn : unpoisonFn;
    if (f)
        f(p, n);
}

} // namespace zyltest
