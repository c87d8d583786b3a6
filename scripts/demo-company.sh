#!/usr/bin/env bash
# Builds Tessaly and makes a company to try it on, through the program's own
# screens' bindings: six employees (a joiner, a leaver, a bonus, a foreign
# worker, a family, a zakat, a company car, the year's leave) and the
# month-end runs of January to December 2024, in
# the file named (relative to the caller's folder). Its first user is ADMIN,
# password rahsia-123.
#   scripts/demo-company.sh demo.fdb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
(cd "$root" && scripts/build.sh)
exec "$root/build/bin/Tessaly.DemoCompany" "$@"
