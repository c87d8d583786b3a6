#!/usr/bin/env bash
# Builds Tessaly and starts it in the caller's folder, so that a relative
# company path ("company.fdb") names a file there; absolute paths and
# host:/path names reach the program as they were typed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
(cd "$root" && scripts/build.sh)
exec "$root/build/bin/Tessaly" "$@"
