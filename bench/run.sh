#!/usr/bin/env bash
# Runs every benchmark program of bench/ from the build and prints one table
# of their figures (benchmark, size, ratio median and spread, goal, met or
# not), which it also writes to bench/results.md with the date, the machine
# and its load. Each program measures its job beside a reference in the same
# run and prints a "bench-result" line per figure (bench/Bench.Result.h); a
# program's whole output goes to build/bench-logs/<program>.log.
#
#   bench/run.sh [--quick] [--build DIR] [--out FILE] [PATTERN]
#
# --quick runs the smaller sizes of the list below with 3 rounds (unless
# TESSALY_BENCH_ROUNDS says otherwise); without it every program runs at the
# sizes its goals name, which takes hours. PATTERN (an extended regular
# expression) keeps the programs whose name or arguments match it. A goal is
# met when every round meets it.
set -uo pipefail
caller=$(pwd)
cd "$(dirname "$0")/.."
root=$(pwd)
build=build
out=bench/results.md
quick=0
pattern=
while [ $# -gt 0 ]; do
  case "$1" in
    --quick) quick=1 ;;
    --build) build=$2; shift ;;
    --out) out=$2; shift ;;
    -h|--help) sed -n '2,14p' "$0"; exit 0 ;;
    *) pattern=$1 ;;
  esac
  shift
done
# A relative DIR or FILE is the caller's, not the tree's.
case "$build" in /*) ;; build) build="$root/build" ;; *) build="$caller/$build" ;; esac
case "$out" in /*) ;; bench/results.md) out="$root/$out" ;; *) out="$caller/$out" ;; esac
bin="$build/bin"
[ -d "$bin" ] || { echo "no $bin: build first (scripts/build.sh)" >&2; exit 2; }

# program | arguments at the goals' sizes | arguments of --quick
programs=$(cat <<'EOF'
Tessaly.Payroll.MonthEnd.Bench | --cores 8 1000 10000 50000 | --cores 8 1000 5000
Tessaly.Payroll.MonthEnd.Bench | --cores 4 10000 50000 | --cores 4 10000
Tessaly.Payroll.MonthEnd.Bench | --cores 2 10000 50000 | --cores 2 10000
Tessaly.Payroll.MonthEnd.Bench | --cores 2 --server 5000 10000 | --cores 2 --server 5000 10000
Tessaly.Payroll.MonthEnd.Bench | --cores 2 --clerk-employees 0 --server-users 2,100 5000 10000 | --cores 2 --clerk-employees 0 --server-users 2,100 5000
Tessaly.Payroll.MonthEnd.Bench | --cores 2 --clerk-employees 100 --server-users 2,100 5000 10000 | --cores 2 --clerk-employees 100 --server-users 2,100 5000
Tessaly.Payroll.MonthEnd.Bench | --cores 2 --clerk-employees 4000 --server-users 2,100 5000 10000 | --cores 2 --clerk-employees 4000 --server-users 2,100 5000
Tessaly.System.User.Served.Bench | --cores 2 10 51 200 | --cores 2 10 51 200
Tessaly.Payroll.PayRun.DB.Bench | 1000 10000 | 1000
Tessaly.Payroll.Processor.Tier.Bench | 10000 | 2000
Tessaly.Payroll.PayRun.MY.Bench | |
Tessaly.Payroll.Recalc.Bench | hrdf 1000 5000 10000 | hrdf 1000
Tessaly.Payroll.Recalc.Bench | recalc | recalc
Tessaly.HR.Employee.Bench | 1000 | 300
Tessaly.HR.Employee.Browse.Bench | 10000 | 2000 3
Tessaly.HR.Employee.DP.Bench | 10000 | 2000
Tessaly.TA.Reward.Bench | 1000 | 300
Tessaly.TA.Summary.DP.Bench | 1000 | 300
Tessaly.Leave.Entitlement.Bench | 10000 | 2000
Tessaly.Leave.Entitlement.Screen.Bench | 10000 | 2000
Tessaly.Leave.App.Batch.Bench | 5000 | 1000
Tessaly.Click.Import.Bench | 2500 50000 | 2500 50000
Tessaly.DataImport.UBS.Bench | 10000 | 1000
Tessaly.Payroll.Upgrade.Bench | 10000 | 1000
Tessaly.Leave.Balance.DP.Bench | 10000 30 | 1000 30
Tessaly.Payroll.PaySheet.Bench | 10000 | 2000
Tessaly.Payroll.PaySheet.Edit.Bench | 1000 | 200
Tessaly.Payroll.PaySheet.Screen.Bench | 10000 | 2000
Tessaly.Payroll.Pending.Count.Bench | 200000 | 20000
Tessaly.Payroll.Open.Screen.Bench | 10000 | 2000
Tessaly.Payroll.Wizard.Frame.Bench | 10000 | 2000
Tessaly.Payroll.Wizard.Apply.Bench | 10000 | 2000
Tessaly.Payroll.Allowance.BO.Bench | 10000 | 2000
Tessaly.Payroll.DP.Bench | 1000 50000 | 2000
Tessaly.Payroll.Payslip.DP.Bench | 1000 50000 | 2000
Tessaly.Payroll.Payslip.Print.Bench | 10000 | 1000
Tessaly.Payroll.Accounting.DP.Bench | 1000 50000 | 2000
Tessaly.Payroll.Summary2.DP.Bench | 1000 50000 | 2000
Tessaly.Payroll.Summary2.DF.Bench | 10000 | 2000
Tessaly.Dashboard.Payroll.Bench | 10000 | 2000
Tessaly.Statutory.Returns.DP.Bench | 1000 50000 | 2000
Tessaly.Tax.BorangCP39.DP.Bench | 1000 50000 | 2000
Tessaly.Tax.BorangEA.DP.Bench | 1000 50000 | 1000
Tessaly.Tax.BorangEC.DP.Bench | 1000 50000 | 1000
Tessaly.Tax.CP8D.DP.Bench | 1000 50000 | 1000
Tessaly.Tax.YearEnd.DP.Bench | --case Tax.CP8D.2022.DP 1000 50000 | --case Tax.CP8D.2022.DP 1000
Tessaly.Tax.YearEnd.DP.Bench | --case Tax.PCB2.2016.DP 1000 50000 | --case Tax.PCB2.2016.DP 1000
Tessaly.Tax.YearEnd.DP.Bench | --case Tax.LampiranB.2019.DP 1000 50000 | --case Tax.LampiranB.2019.DP 1000
Tessaly.Tax.YearEnd.DP.Bench | --case Payroll.Yearly.Wages.DP 1000 50000 | --case Payroll.Yearly.Wages.DP 1000
Tessaly.Tax.YearEnd.DP.Bench | --case Payroll.Yearly.PCB.DP 1000 50000 | --case Payroll.Yearly.PCB.DP 1000
Tessaly.Tax.YearEnd.DP.Bench | --case Payroll.Yearly.Individual.DP 1000 50000 | --case Payroll.Yearly.Individual.DP 1000
Tessaly.Tax.YearEnd.DP.Bench | --case PT.Yearly.Allowance.DP 1000 50000 | --case PT.Yearly.Allowance.DP 1000
Tessaly.Tax.Lampiran2.DP.Bench | 1000 50000 | 1000
Tessaly.Tax.eData.Praisi.DP.Bench | 1000 50000 | 1000
Tessaly.Report.Preview.Bench | 1000 50000 | 1000
Tessaly.Cloud.Packet.Bench | 10000 | 2000
Tessaly.DataSnap.Apply.Bench | 10000 | 10000
Tessaly.Grid.Bench | 10000 9 | 10000 5
Tessaly.Startup.Bench | 10000 5 | 2000 3
Tessaly.Payroll.GUI.Gov.MY.Bench | |
Tessaly.Payroll.GUI.Gov.MY.Forms.Bench | 10000 | 10000
Tessaly.Tax.CP39.Forms.Bench | 10000 | 2000
Tessaly.Payroll.GUI.Gov.MY.Tax.Bench | |
Tessaly.Payroll.GUI.Bank.MY.Bench | |
Tessaly.TA.WorkSchedule.Bench | |
tessaly_db_bench | |
Tessaly.Payroll.Calc.MY.Bench | |
Tessaly.Payroll.MY.STD.Bench | |
Tessaly.Payroll.Chain.MY.Bench | |
Tessaly.TA.Cloud.Bench | |
tessaly_bench | |
tessaly_script_bench | |
EOF
)

logs="$build/bench-logs"
mkdir -p "$logs"
lock=$(mktemp -d "${TMPDIR:-/tmp}/tessaly-bench-lock.XXXXXX")
trap 'rm -rf "$lock"' EXIT
# Whatever a program writes beside its figures (pictures of its screens)
# goes into the logs folder: the build folder gets nothing else.
export FIREBIRD_LOCK="$lock" QT_QPA_PLATFORM=offscreen TESSALY_SCREENSHOT_DIR="$logs/screenshots"
echo "logs in $logs" >&2
# The tax-form programs keep the companies they seed outside the build.
echo "seeded tax-form companies kept in ${TESSALY_BENCH_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tessaly-bench} (TESSALY_BENCH_CACHE=off: none)" >&2
if [ "$quick" = 1 ]; then export TESSALY_BENCH_ROUNDS=${TESSALY_BENCH_ROUNDS:-3}; fi
# The programs make their companies embedded; a server run starts its own.
unset TESSALY_TEST_SERVER

results=$(mktemp)
failed=
unmeasured=
started=$(date -u '+%Y-%m-%d %H:%M UTC')
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
while IFS='|' read -r program full small; do
  program=$(echo "$program" | xargs)
  [ -n "$program" ] || continue
  if [ "$quick" = 1 ]; then args=$(echo "$small" | xargs); else args=$(echo "$full" | xargs); fi
  if [ -n "$pattern" ] && ! echo "$program $args" | grep -Eq -- "$pattern"; then continue; fi
  exe="$bin/$program"
  if [ ! -x "$exe" ]; then failed+="$program (not built); "; continue; fi
  log="$logs/$program${args:+.$(echo "$args" | tr ' /' '_-')}.log"
  echo "== $program $args" >&2
  begin=$(date +%s)
  # shellcheck disable=SC2086
  "$exe" $args >"$log" 2>&1
  status=$?
  seconds=$(( $(date +%s) - begin ))
  echo "   exit $status, ${seconds} s, log $log" >&2
  [ "$status" = 0 ] || failed+="$program $args (exit $status, see $log); "
  if grep -q '^bench-result' "$log"; then
    grep '^bench-result' "$log" | sed "s/^bench-result\t/$program\t/" >>"$results"
  else
    unmeasured+="$program; "
  fi
done <<<"$programs"
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

table=$(awk -F'\t' '
  BEGIN {
    print "| Benchmark | Program | Size | Median (low .. high) | Rounds | Goal | Met |"
    print "|---|---|---|---|---|---|---|"
  }
  {
    # program, benchmark, size, median, low, high, goal, unit, rounds
    unit = ($8 == "x") ? "" : " " $8
    goal = ($7 + 0 > 0) ? sprintf("at most %g%s", $7, unit) : "none set"
    # Met in every round; met at the median only is not met.
    met = "-"
    if ($7 + 0 > 0)
      met = ($6 + 0 <= $7 + 0) ? "met" : ($4 + 0 <= $7 + 0) ? "**not met** (median met, not every round)" : "**not met**"
    printf "| %s | `%s` | %s | %.2f%s (%.2f .. %.2f) | %s | %s | %s |\n", $2, $1, $3, $4, unit, $5, $6, $9, goal, met
  }' "$results")
rm -f "$results"

{
  echo "# Benchmark results"
  echo
  echo "Written by \`bench/run.sh$([ "$quick" = 1 ] && echo ' --quick')${pattern:+ $pattern}\`: $started on $(nproc) cores ($(uname -m)),"
  echo "load average $load_before before and $load_after after; commit $(git rev-parse --short HEAD 2>/dev/null || echo unknown)."
  echo "A ratio is the job's time over its reference's, measured side by side in the same program; \"s\" is seconds."
  # A shared machine: say so where its load passed its cores.
  if awk -v a="$load_before" -v b="$load_after" -v n="$(nproc)" 'BEGIN { split(a, x, " "); split(b, y, " "); exit !(x[1] > n || y[1] > n || y[3] > n) }'; then
    echo "The machine was loaded beyond its cores while the programs ran, so the rounds spread wide; a goal is met only when every round meets it."
  fi
  echo
  echo "$table"
  echo
  [ -z "$unmeasured" ] || echo "Printed no figure against a reference (times only, in their logs): ${unmeasured%; }."
  [ -z "$failed" ] || echo "Failed: ${failed%; }."
  echo "Each program's output: $logs."
} >"$out"
cat "$out"
[ -z "$failed" ]
