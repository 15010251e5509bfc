#!/usr/bin/env bash
# Set-up, sanitizer build (ASan + UBSan) and every test. Window tests run under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh

build=build/asan
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORT_SANITIZE=ON -DVORT_BENCH=OFF
cmake --build "$build"

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

cd "$build"
# A test that fails is run again, up to twice: the leak check at exit now and then cannot stop the
# GL driver's threads ("LeakSanitizer has encountered a fatal error"). A real fault fails every time.
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure --timeout 600 \
  --repeat until-pass:3 "$@"
