#!/usr/bin/env bash
# Builds Tessaly and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/bin/Tessaly "$@"
