#!/bin/sh
# The program's Windows resources, read back from the built quorvane.exe with
# wrestool (icoutils): icon group 1 and its two images exactly as committed
# under assets/windows (Explorer, the taskbar and the shortcut take the icon
# from here), and the version resource that Explorer's Properties show.
# usage: windows_resources_test.sh WRESTOOL PROGRAM ASSETS_WINDOWS_DIR VERSION_TEXT
set -eu
wrestool=$1 program=$2 assets=$3 version=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-resources.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

[ -s "$program" ] || { echo "FAIL: $program is missing" >&2; exit 1; }
"$wrestool" -l "$program"

# --raw gives a resource's bytes as stored: an RT_ICON (3) is the image
# (BITMAPINFOHEADER onwards), the RT_GROUP_ICON (14) the directory naming
# the images by number, which is what the committed .bin files hold.
extract() { # type name out
  "$wrestool" -x --raw -t"$1" -n"$2" "$program" >"$3" 2>"$work/err" && [ -s "$3" ]
}
for r in "14 1 icongroup1" "3 30001 icon30001" "3 30002 icon30002"; do
  set -- $r
  if ! extract "$1" "$2" "$work/$3.bin"; then
    fail "no resource of type $1 named $2: $(cat "$work/err")"
  elif cmp -s "$work/$3.bin" "$assets/$3.bin"; then
    ok "resource $1/$2 equals assets/windows/$3.bin"
  else
    fail "resource $1/$2 differs from assets/windows/$3.bin"
  fi
done
# Nothing else of those types: a second icon group could be taken as the
# application's, and a stray image would be carried for nothing.
for t in 3 14; do
  names=$("$wrestool" -l -t"$t" "$program" | sed -n "s/.*--name='\?\([0-9A-Za-z_]*\).*/\1/p" | LC_ALL=C sort | tr '\n' ' ')
  case $t in 3) want="30001 30002 " ;; 14) want="1 " ;; esac
  [ "$names" = "$want" ] && ok "resources of type $t: $want" || fail "resources of type $t are '$names', expected '$want'"
done

# The version resource as a run of hex bytes; patterns are matched at byte
# boundaries only.
if ! "$wrestool" -x --raw -t16 "$program" >"$work/version.bin" 2>"$work/err" || [ ! -s "$work/version.bin" ]; then
  fail "no version resource: $(cat "$work/err")"
else
  hex=$(od -An -v -tx1 "$work/version.bin" | tr -d ' \n')
  has() { printf '%s\n' "$hex" | grep -Eq "^(..)*$1"; }
  utf16() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 | tr -d ' \n'; }
  # VS_FIXEDFILEINFO: its signature, structure version 1.0, then file and
  # product version 1.0.0.0, each as two little-endian DWORDs (MS, LS).
  has "bd04effe""00000100""00000100""00000000""00000100""00000000" &&
    ok "fixed file info: file and product version 1.0.0.0" ||
    fail "VS_FIXEDFILEINFO does not give file and product version 1.0.0.0"
  # String values: the key, its terminator, padding to a DWORD, the value.
  for pair in "FileVersion=$version" "ProductVersion=$version" "ProductName=Quorvane" \
              "CompanyName=Quorvane developers" "OriginalFilename=quorvane.exe"; do
    k=${pair%%=*} v=${pair#*=}
    has "$(utf16 "$k")0000(0000)?$(utf16 "$v")0000" && ok "$k is \"$v\"" || fail "no string $k = \"$v\""
  done
  # US English, Unicode: the block the strings are in and the translation.
  has "$(utf16 040904b0)0000" && ok "string block 040904b0" || fail "no string block 040904b0"
  has "$(utf16 Translation)0000(0000)?0904b004" && ok "translation 0x409, 1200" || fail "no translation 0x409, 1200"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all resource checks passed"
