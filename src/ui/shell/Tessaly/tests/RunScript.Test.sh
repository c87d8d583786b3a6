#!/usr/bin/env bash
# scripts/run.sh starts the program in the caller's folder: a company path
# typed relative to it names a file there, not in the checkout; absolute
# paths and host:/path names reach the program as typed. Runs a copy of the
# script in a stand-in checkout whose build step does nothing and whose
# program is the one just built. The program opens a window (offscreen here)
# and waits at the sign-in, so each run is watched until it says which
# company it opened, then ended.
#   RunScript.Test.sh <Tessaly program> <source tree>
set -euo pipefail
program=$1
source_tree=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
checkout=$work/checkout
# The program remembers the last company in the user's settings: these
# runs keep theirs in the folder that goes with them.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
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

# Starts run.sh with the arguments, waits up to 60 s for the text in its
# output or for its end, then ends it. Answers its status, 143 when ended.
run_until() {
  local text=$1
  shift
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$checkout/scripts/run.sh" "$@" >"$work/out" 2>&1 </dev/null &
  local pid=$! i
  for i in $(seq 600); do
    grep -qF -- "$text" "$work/out" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  # The embedded database engine may hold off a plain TERM.
  kill "$pid" 2>/dev/null || true
  for i in $(seq 20); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null && return 0 || return $?
}

cd "$work/user"
while read -r typed expected; do
  run_until "company database: $expected " "$typed" || true
  check "run.sh $typed makes $expected" "[ -f '$expected' ] && grep -qF 'company database: $expected ' '$work/out'"
done <<EOF2
company.fdb $work/user/company.fdb
sub/company.fdb $work/user/sub/company.fdb
$work/elsewhere/company.fdb $work/elsewhere/company.fdb
EOF2
check "nothing made in the checkout" "[ -z \"\$(find '$checkout' -name '*.fdb')\" ]"

# A server name is passed on untouched: a company on a server is opened by
# the user who signs in to it, so the program waits at the sign-in holding
# the name as typed, and makes nothing here.
remote="localhost/1:$work/user/remote.fdb"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$checkout/scripts/run.sh" "$remote" >"$work/out" 2>&1 </dev/null &
pid=$!
held=
for i in $(seq 300); do
  held=$(tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null || true)
  case "$held" in *bin/Tessaly*) break ;; esac
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
sleep 1
waiting=no
kill -0 "$pid" 2>/dev/null && waiting=yes
kill -KILL "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
check "run.sh $remote asks who signs in to the server's company" \
  "[ '$waiting' = yes ] && printf '%s\\n' \"\$held\" | grep -qxF -- '$remote' && ! grep -qF 'company database:' '$work/out' && [ ! -e '$work/user/remote.fdb' ]"

# Without a display the program says so, naming both settings, and fails.
if env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$checkout/scripts/run.sh" "$work/user/nodisplay.fdb" >"$work/out" 2>&1 </dev/null; then
  status=0
else
  status=$?
fi
check "without a display it says so" "[ $status -ne 0 ] && grep -qF DISPLAY '$work/out' && grep -qF QT_QPA_PLATFORM '$work/out' && [ ! -e '$work/user/nodisplay.fdb' ]"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
