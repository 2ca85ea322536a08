# Compiler flags shared by library code, tests and benchmarks.
#
# Floating point: no contraction and nothing that lets the compiler reorder or
# drop floating-point work, so results are the same at every optimisation
# level and target.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "zyl builds with g++ (12 or later) or clang++")
endif()

set(ZYL_ARCH_FLAGS -march=${ZYL_ARCH})
if(ZYL_ARCH STREQUAL "x86-64-v3")
    list(APPEND ZYL_ARCH_FLAGS -mtune=generic)
endif()

set(ZYL_FP_FLAGS -ffp-contract=off -fno-math-errno)

# Flags of the library code itself.
set(ZYL_LIB_CXX_FLAGS
    ${ZYL_ARCH_FLAGS} ${ZYL_FP_FLAGS}
    -fvisibility=hidden -fvisibility-inlines-hidden -fno-semantic-interposition
    -fno-exceptions -fno-rtti
    -Wall -Wextra)

if(ZYL_SANITIZE)
    set(ZYL_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_compile_options(${ZYL_SAN_FLAGS})
    add_link_options(${ZYL_SAN_FLAGS})
endif()

# Under the sanitizers, the image and vision domains compile at -Og: their
# many template instantiations (filters, borders, extrema, morphology)
# compile in about half the time of -O1 and their tests run a little
# slower; results are the same at every level. (Not the transform and
# vector-math kernels, forced inline, where -Og gains nothing, nor colour,
# whose one test program would become the run's longest. Checking accesses
# through calls into the runtime instead of inline, which compiles the large
# units a tenth to two fifths faster, made the sanitized test run 1.7 times
# as long: not used.)
set(ZYL_SAN_OG_DOMAINS)
if(ZYL_SANITIZE)
    set(ZYL_SAN_OG_DOMAINS zyl_image zyl_vision)
endif()

# Use-after-scope checks (a stack variable used after its block has ended)
# stay on for the library code, except in the transform and vector-math
# kernels and the internal test programs that instantiate them: there the
# check gives every vector local of a forced-inline butterfly, pass or
# polynomial lane a poisoned stack slot of its own, which makes those units
# a third (vector math) to three times (transforms) slower to compile, while
# the kernels pass no pointer to a local out of its block. The test
# programs of the public interface go without it as well (tests/CMakeLists.txt):
# their locals reach a library only for the length of a call, the libraries
# keeping no state, so there the check looks at the tests' own code alone,
# for a fifth to a third of their compile time.
#
# The same kernels also go without two of the undefined-behaviour checks,
# those of a pointer formed beyond its object (pointer-overflow) and of a
# null one used (null): their buffers are one-dimensional, of a checked
# length and no caller step, so no pointer there can wrap, and an access
# through a null or stray pointer is still the address checks' to report.
# The two cost about a fifth of those units' compile time. The other
# checks (integer overflow, shifts, conversions, bounds, alignment) stay,
# and all of them stay on the code that walks caller steps or decodes input.
set(ZYL_SAN_KERNEL_DOMAINS zyl_transform zyl_vmath)
set(ZYL_SAN_KERNEL_TESTS zyltransform_internal_tests zylvmath_internal_tests)
set(ZYL_SAN_NO_SCOPE_FLAGS)
set(ZYL_SAN_KERNEL_FLAGS)
if(ZYL_SANITIZE)
    set(ZYL_SAN_NO_SCOPE_FLAGS -fno-sanitize-address-use-after-scope)
    set(ZYL_SAN_KERNEL_FLAGS ${ZYL_SAN_NO_SCOPE_FLAGS} -fno-sanitize=pointer-overflow,null)
endif()

# The test programs of the public interface also go without the
# undefined-behaviour checks: those look at the code they are compiled into,
# and the library code those programs call keeps them (as do the internal
# programs, which compile library kernels in). Address checks stay, so a
# library access beyond a test's heap or stack buffer is still caught. The
# checks cost a third to a half of those programs' compile time.
set(ZYL_SAN_TEST_INTERFACE_FLAGS)
if(ZYL_SANITIZE)
    set(ZYL_SAN_TEST_INTERFACE_FLAGS -fno-sanitize=undefined)
endif()

# Coverage build (the `coverage` preset, g++): every object, library and test
# alike, counts its arcs for gcov; scripts/coverage.sh reads the counts.
if(ZYL_COVERAGE)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        message(FATAL_ERROR "ZYL_COVERAGE needs g++ (its counts are read with gcov)")
    endif()
    add_compile_options(--coverage)
    add_link_options(--coverage)
endif()

# Fuzz build (the `fuzz` preset, clang only): every object gets coverage
# instrumentation and the sanitizers; the fuzz targets link libFuzzer.
if(ZYL_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "ZYL_FUZZ needs clang (the fuzz preset uses clang++-14)")
    endif()
    set(ZYL_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    # Some constant tables are built at compile time in more steps than
    # clang allows by default.
    add_compile_options(${ZYL_FUZZ_FLAGS} -fconstexpr-steps=100000000
        "SHELL:-include ${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/frame/clang_compat.h")
endif()

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
# Release builds use -O3 without -DNDEBUG's effect on anything: the library
# has no asserts it relies on.
set(CMAKE_CXX_FLAGS_RELEASE "-O3")
set(CMAKE_C_FLAGS_RELEASE "-O3")
# The coverage build's level and why: scripts/coverage.sh.
if(ZYL_COVERAGE)
    set(CMAKE_CXX_FLAGS_RELEASE "-O2 -fno-early-inlining")
    set(CMAKE_C_FLAGS_RELEASE "-O2 -fno-early-inlining")
endif()
