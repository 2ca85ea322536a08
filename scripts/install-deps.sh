#!/usr/bin/env bash
# Installs what the build, the tests and the benchmarks need on a Debian
# machine, skipping what is already there. Needs root (or sudo) only when
# something is missing.
#
#   scripts/install-deps.sh          build and test dependencies
#   scripts/install-deps.sh --bench  also the benchmark peers
#   scripts/install-deps.sh --fuzz   also clang and libFuzzer (scripts/fuzz.sh)
#   scripts/install-deps.sh --coverage  also what scripts/coverage.sh reads the counts with
set -euo pipefail

pkgs=(
    g++ cmake ninja-build binutils
    libgtest-dev libbenchmark-dev
    libmpfr-dev libgmp-dev libmpc-dev   # reference values for the accuracy tests
    libfftw3-dev                        # transform references (float, double, long double)
    zlib1g-dev libdeflate-dev liblz4-dev liblzo2-dev libbz2-dev libzfp-dev libisal-dev
                                        # format and checksum references
    libopencv-core-dev libopencv-imgproc-dev libopencv-features2d-dev libopencv-calib3d-dev
                                        # image references (border copies, thresholds, ...)
    libpixman-1-dev                     # alpha composition reference
    pkg-config
)
if [[ "${1:-}" == "--bench" ]]; then
    pkgs+=(libvolk2-dev libsleef-dev pkg-config libopencv-core-dev libopencv-imgproc-dev libpixman-1-dev libyuv-dev
           libopencv-video-dev libopencv-contrib-dev   # background model, motion history
           libvips-dev)                                # resize peer
fi
if [[ "${1:-}" == "--fuzz" ]]; then
    pkgs+=(clang-14 libclang-rt-14-dev)
fi
if [[ "${1:-}" == "--coverage" ]]; then
    pkgs+=(python3)                     # gcov itself comes with g++
fi

missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

sudo=""
if [[ $(id -u) -ne 0 ]]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq || true
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
