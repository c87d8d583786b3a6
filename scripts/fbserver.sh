#!/usr/bin/env bash
# A throwaway Firebird 3 server for tests and development, apart from any
# Firebird service of the machine: it listens on 127.0.0.1 only, on a port of
# its own, with its own configuration, lock folder and security database, a
# SYSDBA password made afresh each time it starts, and the company account
# of companies reached the earlier way (TESSALY, no administrator powers over
# the server), with a password of its own. Its databases.conf takes in every
# file of its folder conf.d: a company that keeps its own users (made by
# "Tessaly --create-server-account") puts its lines there, and the server
# reads them at its next connection.
#
#   scripts/fbserver.sh start   starts it (unless it runs already)
#   scripts/fbserver.sh env     prints the settings that reach it, for eval
#   scripts/fbserver.sh stop    stops it and removes its folder
#   scripts/fbserver.sh status  tells whether it runs
#
# Everything lives in one folder, $TESSALY_FBSERVER_DIR (by default
# /tmp/tessaly-fbserver-<uid>). $TESSALY_FBSERVER_PORT picks the port; by
# default a free one is chosen. The settings printed by "env":
#   TESSALY_TEST_SERVER   "localhost/<port>", the server part of a database
#                         name ("localhost/<port>:/path/company.fdb")
#   TESSALY_DB_USER, TESSALY_DB_PASSWORD   the company account the program
#                         logs in with
#   TESSALY_DB_ADMIN_USER, TESSALY_DB_ADMIN_PASSWORD   the server's
#                         administrator, for the tests that make an account
#   TESSALY_FBSERVER_CONF the folder whose *.conf files databases.conf takes
#                         in (one a company keeping its own users)
set -euo pipefail

dir=${TESSALY_FBSERVER_DIR:-${TMPDIR:-/tmp}/tessaly-fbserver-$(id -u)}
root=$dir/root

die() {
  echo "fbserver: $*" >&2
  exit 1
}

# The installed Firebird 3 files: binaries, plug-ins, messages.
find_firebird() {
  server=/usr/sbin/firebird
  [ -x "$server" ] || die "$server is missing: install firebird3.0-server (scripts/deps.sh)"
  command -v isql-fb >/dev/null || die "isql-fb is missing: install firebird3.0-utils (scripts/deps.sh)"
  fbhome=
  for d in /usr/lib/*/firebird/3.0; do
    [ -f "$d/firebird.msg" ] && fbhome=$d && break
  done
  [ -n "$fbhome" ] || die "no Firebird 3 installation under /usr/lib/*/firebird/3.0"
}

# The server of this folder runs (a process of that number that is a Firebird server).
running() {
  [ -f "$dir/pid" ] || return 1
  local pid
  pid=$(cat "$dir/pid")
  kill -0 "$pid" 2>/dev/null && tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -q firebird
}

# Removes the folder when it is one of ours (or empty), never anything else.
remove_dir() {
  if [ -e "$dir/.tessaly-fbserver" ]; then
    rm -rf "$dir"
  elif [ -d "$dir" ] && [ -z "$(ls -A "$dir")" ]; then
    rmdir "$dir"
  elif [ -e "$dir" ]; then
    die "$dir is not a test server's folder: leaving it alone"
  fi
}

port_in_use() {
  (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

free_port() {
  local p tries=0
  while [ $tries -lt 50 ]; do
    p=$((20000 + RANDOM % 20000))
    port_in_use "$p" || { echo "$p"; return; }
    tries=$((tries + 1))
  done
  die "no free port found"
}

print_env() {
  [ -f "$dir/env" ] || die "no server in $dir: run scripts/fbserver.sh start"
  cat "$dir/env"
}

write_conf() {
  cat >"$root/firebird.conf" <<EOF
RemoteBindAddress = 127.0.0.1
RemoteServicePort = $1
SecurityDatabase = $root/security3.fdb
AuthServer = Srp
AuthClient = Srp
UserManager = Srp
ServerMode = Super
EOF
}

# Starts the server on port $1; false when it does not come to listen.
launch() {
  port_in_use "$1" && return 1
  write_conf "$1"
  setsid "$server" -p "$1" >"$dir/server.log" 2>&1 </dev/null &
  echo $! >"$dir/pid"
  local waited=0
  until port_in_use "$1"; do
    running || return 1
    if [ $waited -ge 100 ]; then
      kill "$(cat "$dir/pid")" 2>/dev/null || true
      return 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  running
}

start() {
  if running; then
    return
  fi
  find_firebird
  remove_dir
  mkdir -p "$root" "$dir/lock" "$dir/tmp"
  touch "$dir/.tessaly-fbserver"
  chmod 700 "$dir"

  # The root folder stands in for Firebird's own: our configuration beside
  # the installation's messages, character sets and plug-ins.
  for f in "$fbhome"/*; do
    case ${f##*/} in
    firebird.conf | databases.conf) ;;
    # The character sets' module is loaded only from a file of the root's
    # own, not through a link (a database of Windows Latin 1 needs it).
    intl) mkdir "$root/intl" && cp -L "$f"/* "$root/intl/" ;;
    *) ln -s "$f" "$root/${f##*/}" ;;
    esac
  done
  mkdir -p "$dir/conf.d"
  cat >"$root/databases.conf" <<EOF
security.db = $root/security3.fdb
{
	RemoteAccess = false
}
include $dir/conf.d/*.conf
EOF

  local password account port
  password=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)
  account=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)
  export FIREBIRD=$root FIREBIRD_LOCK=$dir/lock FIREBIRD_TMP=$dir/tmp
  write_conf 0
  # The security database, opened in-process: the user manager makes its
  # tables with the first account.
  isql-fb -q -b >"$dir/isql.log" 2>&1 <<EOF || { cat "$dir/isql.log" >&2; die "could not make the security database"; }
CREATE DATABASE '$root/security3.fdb' USER 'SYSDBA';
CREATE USER SYSDBA PASSWORD '$password' USING PLUGIN Srp;
CREATE USER TESSALY PASSWORD '$account' USING PLUGIN Srp;
GRANT CREATE DATABASE TO USER TESSALY;
COMMIT;
EOF

  # A port chosen here may be taken by someone else meanwhile: try another.
  local tries=0
  until port=${TESSALY_FBSERVER_PORT:-$(free_port)} && launch "$port"; do
    tries=$((tries + 1))
    if [ -n "${TESSALY_FBSERVER_PORT:-}" ] || [ $tries -ge 5 ]; then
      cat "$dir/server.log" >&2 2>/dev/null || true
      die "the server did not come to listen on 127.0.0.1:$port"
    fi
  done
  umask 077
  cat >"$dir/env" <<EOF
export TESSALY_TEST_SERVER=localhost/$port
export TESSALY_DB_USER=TESSALY
export TESSALY_DB_PASSWORD=$account
export TESSALY_DB_ADMIN_USER=SYSDBA
export TESSALY_DB_ADMIN_PASSWORD=$password
export TESSALY_FBSERVER_CONF=$dir/conf.d
EOF
}

stop() {
  if running; then
    local pid
    pid=$(cat "$dir/pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if running; then kill -9 "$pid" 2>/dev/null || true; fi
  fi
  remove_dir
}

case "${1:-}" in
start)
  start
  print_env
  ;;
env) print_env ;;
stop) stop ;;
status)
  if running; then echo "running: $(grep TESSALY_TEST_SERVER "$dir/env")"; else echo "not running"; exit 1; fi
  ;;
*)
  echo "usage: $0 start|env|stop|status" >&2
  exit 2
  ;;
esac
