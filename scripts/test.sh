#!/usr/bin/env bash
# Builds Corvelle with AddressSanitizer and UBSan, fuzzes the settings-file reader
# for a minute, and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan --parallel "$(nproc)"
echo "== Fuzzing the settings-file reader and writer for 60 seconds"
bash scripts/fuzz.sh 60 > build/fuzz.log 2>&1 || { tail -n 40 build/fuzz.log; exit 1; }
tail -n 2 build/fuzz.log
ctest --preset asan --parallel "$(nproc)" --timeout 300
