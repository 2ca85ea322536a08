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

// The runtime's entry that marks bytes unaddressable (on) or addressable
// again (off); null when the runtime is not in the process.
inline PoisonFn poisonEntry(bool on)
{
    static const PoisonFn poison = sanitizerEntry("__asan_poison_memory_region");
    static const PoisonFn unpoison = sanitizerEntry("__asan_unpoison_memory_region");
    return on ? poison : unpoison;
}

// Whether the sanitizer's runtime is in the process.
inline bool addressSanitizerLoaded()
{
    return poisonEntry(true) != nullptr;
}

// Marks `n` bytes at `p` unaddressable (on) or addressable again (off) when
// the runtime is loaded; otherwise does nothing.
inline void poisonBytes(const void* p, size_t n, bool on)
{
    if (const PoisonFn f = poisonEntry(on))
        f(p, n);
}

} // namespace zyltest
