#!/usr/bin/env bash
# Builds Corvelle (release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset release -DBUILD_TESTING=OFF -DCORVELLE_BENCH=OFF >/dev/null
cmake --build --preset release --parallel "$(nproc)"
exec build/release/bin/corvelle
