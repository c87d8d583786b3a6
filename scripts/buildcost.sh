#!/usr/bin/env bash
# What a clean build costs.
#
#   scripts/buildcost.sh           reads the last clean build made by --build
#   scripts/buildcost.sh --build   makes a clean build first (in build-cost/,
#                                  compiler cache off), then reads it
#
# Prints the CPU minutes of the build (user + system time of every compiler
# and linker it ran), the sum of the steps' durations from .ninja_log, and
# the ten slowest steps. Compare figures taken on a quiet machine with the
# same job count: a loaded machine stretches every step.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-cost
jobs=${TESSALY_JOBS:-$(nproc)}

if [ "${1:-}" = "--build" ]; then
  scripts/deps.sh
  rm -rf "$dir"
  CCACHE_DISABLE=1 cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${TESSALY_BUILD_TYPE:-Release}" >/dev/null
  start=$(date +%s)
  # The shell's children times after the build are the build's CPU time.
  # `times` runs in this shell, not in a pipeline's subshell, which has no
  # children of its own to report.
  CCACHE_DISABLE=1 cmake --build "$dir" -j "$jobs" >"$dir/build.log"
  end=$(date +%s)
  times >"$dir/times.txt"
  read -r cu cs < <(tail -1 "$dir/times.txt" | tr 'ms' '  ' | awk '{print $1*60+$2, $3*60+$4}')
  printf '%s %s %s %s\n' "$cu" "$cs" "$((end - start))" "$jobs" >"$dir/cpu.txt"
fi

[ -f "$dir/.ninja_log" ] || { echo "No clean build in $dir: run $0 --build" >&2; exit 1; }

python3 - "$dir" <<'PY'
import os, sys
d = sys.argv[1]
steps = {}
for line in open(os.path.join(d, ".ninja_log")):
    if line.startswith("#"):
        continue
    start, end, _, out, _ = line.rstrip("\n").split("\t")
    steps[out] = (int(end) - int(start)) / 1000.0   # the latest entry of an output wins
total = sum(steps.values())
cpu = os.path.join(d, "cpu.txt")
if os.path.exists(cpu):
    u, s, wall, jobs = open(cpu).read().split()
    print(f"CPU time: {(float(u) + float(s)) / 60:.1f} min (user {float(u) / 60:.1f}, system {float(s) / 60:.1f}); "
          f"wall {int(wall) / 60:.1f} min with {jobs} jobs")
print(f"Sum of step durations: {total / 60:.1f} min over {len(steps)} steps")
print("Slowest steps (s):")
for out, sec in sorted(steps.items(), key=lambda kv: -kv[1])[:10]:
    print(f"  {sec:6.1f}  {out}")
PY
