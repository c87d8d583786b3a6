#!/usr/bin/env bash
# Builds Tessaly and runs every test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
jobs=${TESSALY_JOBS:-$(nproc)}
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs"
