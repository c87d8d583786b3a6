#!/usr/bin/env bash
# Builds Tessaly and makes a company to try it on: employees and the
# month-end runs of January to March 2024, in the file named (relative to
# the caller's folder).
#   scripts/demo-company.sh demo.fdb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
(cd "$root" && scripts/build.sh)
exec "$root/build/bin/Tessaly.DemoCompany" "$@"
