#!/usr/bin/env bash
# Set-up, sanitizer build (ASan + UBSan) and every test, in parallel. Window tests run under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh

build=build/asan
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORT_SANITIZE=ON -DVORT_BENCH=OFF
cmake --build "$build"

# The runtime's record of dynamic TLS blocks is off: with this glibc it takes a block that starts 16
# bytes into a page for an older glibc's block header and records a made-up range, which the leak
# check then crashes on now and then ("Tracer caught signal 11", "LeakSanitizer has encountered a
# fatal error"). The blocks stay reachable for the leak check through each thread's block table.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0}"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Each test runs in folders of its own, window tests each on an X server of its own
# (tests/support/isolated.sh), so they run side by side on every core; ctest's -j overrides.
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"

cd "$build"
ctest --output-on-failure --timeout 600 "$@"
