#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and builds two small
# projects from outside the tree against it: a C program with pkg-config and
# a C++ program with find_package. Checks each installed library's soname and
# that no run path points into the build or source tree.
#   run.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null

libdir=$(dirname "$(find "$prefix" -name 'libzylcore.so' | head -n1)")
[[ -d $libdir ]] || { echo "no libzylcore.so installed"; exit 1; }
for lib in zylcore zylsignal zylvmath zylimage zylcolor zylvision zylcompress zylembed; do
    real=$(find "$libdir" -name "lib$lib.so.*.*" | head -n1)
    [[ -n $real ]] || { echo "lib$lib: no versioned file"; exit 1; }
    dyn=$(readelf -d "$real")
    soname=$(sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p' <<<"$dyn")
    [[ $soname == lib$lib.so.[0-9]* && $soname != *.*.*.* ]] || { echo "lib$lib: soname '$soname'"; exit 1; }
    [[ -e $libdir/$soname && -e $libdir/lib$lib.so ]] || { echo "lib$lib: missing links"; exit 1; }
    if grep -E '(RPATH|RUNPATH)' <<<"$dyn" | grep -qE "$build|$src"; then
        echo "lib$lib: run path points into the build tree"; exit 1
    fi
done

# C with pkg-config.
export PKG_CONFIG_PATH=$libdir/pkgconfig
cc -std=c99 -Wall -Werror -o "$work/c_consumer" "$here/c_pkgconfig/consumer.c" \
    $(pkg-config --cflags --libs zylsignal)
LD_LIBRARY_PATH=$libdir "$work/c_consumer"

# C++ with find_package.
cmake -S "$here/cxx_cmake" -B "$work/cxx" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cxx" >/dev/null
"$work/cxx/consumer"
