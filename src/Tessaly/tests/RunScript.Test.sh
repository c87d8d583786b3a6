#!/usr/bin/env bash
# scripts/run.sh starts the program in the caller's folder: a company path
# typed relative to it names a file there, not in the checkout; absolute
# paths and host:/path names reach the program as typed. Runs a copy of the
# script in a stand-in checkout whose build step does nothing and whose
# program is the one just built.
#   RunScript.Test.sh <Tessaly program> <source tree>
set -euo pipefail
program=$1
source_tree=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
checkout=$work/checkout
mkdir -p "$checkout/scripts" "$checkout/build/bin" "$work/user/sub" "$work/elsewhere"
cp "$source_tree/scripts/run.sh" "$checkout/scripts/run.sh"
printf '#!/bin/sh\nexit 0\n' >"$checkout/scripts/build.sh"
chmod +x "$checkout/scripts/run.sh" "$checkout/scripts/build.sh"
ln -s "$program" "$checkout/build/bin/Tessaly"

passed=0
failed=0
check() {
  if eval "$2"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $1" >&2
    cat "$work/out" >&2 || true
  fi
}

cd "$work/user"
while read -r typed expected; do
  "$checkout/scripts/run.sh" "$typed" >"$work/out" 2>&1 </dev/null || true
  check "run.sh $typed makes $expected" "[ -f '$expected' ] && grep -qF 'Company database: $expected ' '$work/out'"
done <<EOF2
company.fdb $work/user/company.fdb
sub/company.fdb $work/user/sub/company.fdb
$work/elsewhere/company.fdb $work/elsewhere/company.fdb
EOF2
check "nothing made in the checkout" "[ -z \"\$(find '$checkout' -name '*.fdb')\" ]"

# A server name is passed on untouched (no server listens on port 1).
remote="localhost/1:$work/user/remote.fdb"
if "$checkout/scripts/run.sh" "$remote" >"$work/out" 2>&1; then status=0; else status=$?; fi
check "run.sh $remote reaches for the server" "[ $status -ne 0 ] && grep -qF '$remote' '$work/out' && [ ! -e '$work/user/remote.fdb' ]"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
