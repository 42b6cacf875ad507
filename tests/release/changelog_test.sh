#!/bin/sh
# Guards the changelog against a release whose newest entry is not the
# program's version, against an entry dpkg cannot read, and against a new
# entry added below the older ones.
# usage: changelog_test.sh CHANGELOG VERSION
set -eu
changelog=$1 version=$2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

warnings=$(dpkg-parsechangelog -l "$changelog" --all 2>&1 >/dev/null) || true
[ -z "$warnings" ] && ok "dpkg-parsechangelog reads every entry" || fail "dpkg-parsechangelog: $warnings"

field() { dpkg-parsechangelog -l "$changelog" -S "$1"; }
[ "$(field Source)" = quorvane ] && ok "entries are for quorvane" || fail "the newest entry is for '$(field Source)'"
[ "$(field Version)" = "$version" ] && ok "the newest entry is $version, the program's version" ||
  fail "the newest entry is '$(field Version)', the program's version is $version"

# Newest first: each version is greater than the one below it.
previous= ordered=yes
for v in $(dpkg-parsechangelog -l "$changelog" --format rfc822 --all | sed -n "s/^Version: //p"); do
  if [ -n "$previous" ] && ! dpkg --compare-versions "$previous" gt "$v"; then
    fail "entry $previous stands above entry $v"; ordered=no
  fi
  previous=$v
done
[ "$ordered" = yes ] && ok "entries are newest first"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
