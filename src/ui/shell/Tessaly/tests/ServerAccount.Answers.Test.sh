#!/usr/bin/env bash
# The answers of --create-server-account piped in, one a line, as a script
# gives them: each is read as the answer to its own question. The company
# names a server that is not there (port 1), so the command ends at the
# connection, after every answer was taken; it never writes anything.
#   ServerAccount.Answers.Test.sh <Tessaly program>
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
unset TESSALY_DB_ADMIN_PASSWORD TESSALY_ADMINISTRATOR TESSALY_ADMINISTRATOR_PASSWORD

failed=0
# answers (\n between them), what the output holds, what it must not hold
while IFS='|' read -r answers holds lacks checks; do
  out=$(printf "$answers" | QT_QPA_PLATFORM=offscreen timeout 60 "$program" --create-server-account "localhost/1:$work/company.fdb" 2>&1 || true)
  if ! grep -qF -- "$holds" <<<"$out" || { [ -n "$lacks" ] && grep -qF -- "$lacks" <<<"$out"; }; then
    echo "FAILED: $checks" >&2
    echo "$out" >&2
    failed=$((failed + 1))
  fi
done <<'CASES'
masterkey\nboss\nsixteen-chars-pw\nsixteen-chars-pw\n|Cannot open the database localhost/1:|at least 8 characters|a 16-character password piped after the name is the password
masterkey\r\nboss\r\nsixteen-chars-pw\r\nsixteen-chars-pw\r\n|Cannot open the database localhost/1:|differ|lines ended as another system ends them read the same
masterkey\nboss\nsixteen-chars-pw\nanother-password\n|The two passwords differ.|Cannot open the database localhost/1:|two passwords that differ are refused before the server is asked
masterkey\nboss\nshort\nshort\n|at least 8 characters|Cannot open the database localhost/1:|a short password is refused before the server is asked
CASES
[ ! -e "$work/company.fdb" ] || { echo "FAILED: a file was written" >&2; failed=$((failed + 1)); }
[ "$failed" -eq 0 ]
