#!/usr/bin/env bash
# Builds Tessaly and runs every test suite. The database suites run a second
# time through a Firebird server of this run's own (scripts/fbserver.sh: on
# 127.0.0.1, its own port, configuration and password), started here and
# stopped when the run ends, whether the tests pass or not.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/build.sh
jobs=${TESSALY_JOBS:-$(nproc)}

TESSALY_FBSERVER_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tessaly-fbserver.XXXXXX")
export TESSALY_FBSERVER_DIR
# The in-process engine's lock files of this run's own: a test process that
# is killed inside the engine (as some tests do on purpose) may leave its
# shared lock memory held, and another run on the machine must not wait on it.
FIREBIRD_LOCK=$(mktemp -d "${TMPDIR:-/tmp}/tessaly-firebird-run.XXXXXX")
export FIREBIRD_LOCK
trap '"$root/scripts/fbserver.sh" stop; rm -rf "$FIREBIRD_LOCK"' EXIT
trap 'exit 130' INT TERM
# Assigned first, so that a server that does not start ends the run.
server_env=$(scripts/fbserver.sh start)
eval "$server_env"
echo "Firebird test server: $TESSALY_TEST_SERVER"

cd build
status=0
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" || status=$?
# The screens the tests captured, to look at.
if compgen -G "screenshots/*.png" >/dev/null; then
  echo "Screenshots:"
  for png in screenshots/*.png; do echo "  $root/build/$png"; done
fi
exit "$status"
