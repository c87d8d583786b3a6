#!/usr/bin/env bash
# Configures and builds the tree in ./build (Ninja, ccache when present).
set -euo pipefail
cd "$(dirname "$0")/.."
"$(dirname "$0")/deps.sh"
jobs=${TESSALY_JOBS:-$(nproc)}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${TESSALY_BUILD_TYPE:-Release}" "$@"
cmake --build build -j "$jobs"
