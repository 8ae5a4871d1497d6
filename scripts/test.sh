#!/usr/bin/env bash
# Sets everything up, then builds and runs every test: the normal build with warnings as errors,
# a sanitizer build of the whole program, and a short run of every fuzz target.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

echo "== Build and test =="
cmake -S "$root" -B "$root/build-test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVIK_WERROR=ON >/dev/null
cmake --build "$root/build-test" -j "$jobs"
ctest --test-dir "$root/build-test" -j "$jobs" --output-on-failure

if command -v clang++ >/dev/null; then
  # The whole program, window included, under AddressSanitizer and UndefinedBehaviorSanitizer;
  # any undefined behaviour stops the test that meets it. Leaks are reported except those the
  # suppression file lists, all inside libraries beneath Qt's sound and fonts.
  echo "== Sanitizer build (ASan + UBSan) of the whole program =="
  cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
    -DTOVIK_GUI=ON -DTOVIK_SANITIZE=ON -DTOVIK_WERROR=ON -DTOVIK_BENCH=OFF >/dev/null
  cmake --build "$root/build-asan" -j "$jobs"
  # The window's check of the built-in library runs the verifier over the same 300 problems
  # that the problem tools' tests verify here under the sanitizers; it adds only the packed
  # copy, which the normal build checks, and would double the stage's time.
  LSAN_OPTIONS="suppressions=$root/scripts/sanitizer/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build-asan" -j "$jobs" --output-on-failure \
    -E '^BuiltInLibrary\.HoldsThreeFoldersOfProvedProblems$'

  echo "== Fuzzing, ${TOVIK_FUZZ_SECONDS:-60} s per target =="
  cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
    -DTOVIK_GUI=OFF -DTOVIK_FUZZ=ON >/dev/null
  cmake --build "$root/build-fuzz" -j "$jobs" --target tovik_fuzzers
  "$root/fuzz/run-all.sh" "$root/build-fuzz/fuzz" "${TOVIK_FUZZ_SECONDS:-60}"
else
  echo "clang++ not found: sanitizer build and fuzzing skipped"
fi
echo "All tests passed."
