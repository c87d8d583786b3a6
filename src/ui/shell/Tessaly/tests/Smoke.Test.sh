#!/usr/bin/env bash
# The program started as the README starts it (scripts/run.sh with a new
# company file) on a virtual X display, its first window captured to
# <screenshots>/run-command.png. Runs a copy of the script in a stand-in
# checkout whose build step does nothing and whose program is the one just
# built.
#   Smoke.Test.sh <Tessaly program> <Screen.Grab program> <source tree> <screenshot folder>
set -euo pipefail
program=$1
grab=$2
source_tree=$3
shots=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
checkout=$work/checkout
mkdir -p "$checkout/scripts" "$checkout/build/bin" "$work/user" "$shots"
cp "$source_tree/scripts/run.sh" "$checkout/scripts/run.sh"
printf '#!/bin/sh\nexit 0\n' >"$checkout/scripts/build.sh"
chmod +x "$checkout/scripts/run.sh" "$checkout/scripts/build.sh"
ln -s "$program" "$checkout/build/bin/Tessaly"
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

cat >"$work/session.sh" <<EOS
#!/usr/bin/env bash
# Inside the virtual display: start, wait for the company and the window,
# capture, end.
set -u
unset QT_QPA_PLATFORM
cd "$work/user"
"$checkout/scripts/run.sh" company.fdb >"$work/out" 2>&1 </dev/null &
pid=\$!
for i in \$(seq 1200); do
  grep -qF 'company database:' "$work/out" 2>/dev/null && break
  kill -0 "\$pid" 2>/dev/null || break
  sleep 0.1
done
status=1
# Up to 30 s for the window: a loaded machine (a parallel test run) draws
# the first window late.
for i in \$(seq 150); do
  sleep 0.2
  kill -0 "\$pid" 2>/dev/null || break
  if "$grab" "$shots/run-command.png" 2>/dev/null; then status=0; break; fi
done
# The embedded database engine may hold off a plain TERM.
kill "\$pid" 2>/dev/null
sleep 1
kill -KILL "\$pid" 2>/dev/null
wait "\$pid" 2>/dev/null
exit \$status
EOS
chmod +x "$work/session.sh"

# The virtual display picks a free display number itself (-displayfd), so
# several of these started at once on one machine never race for one number
# the way a number guessed beforehand can.
for attempt in 1 2 3; do
  rm -f "$work/out" "$work/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for i in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  if [ -s "$work/display" ]; then
    ok=0
    DISPLAY=":$(head -n1 "$work/display")" "$work/session.sh" && ok=1
    kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true
    if [ $ok = 1 ] && grep -qF "company database: $work/user/company.fdb " "$work/out" && [ -f "$work/user/company.fdb" ] && [ -s "$shots/run-command.png" ]; then
      echo "run-command.png written: $shots/run-command.png"
      exit 0
    fi
    # The program ran on its display and failed: that is the answer.
    [ -s "$work/out" ] && ! grep -qF "could not connect to display" "$work/out" && break
  else
    kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true
  fi
  sleep 1
done
echo "FAILED: the program did not show a window" >&2
cat "$work/out" >&2 || true
cat "$work/xvfb.log" >&2 2>/dev/null || true
exit 1
