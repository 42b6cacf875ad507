#!/bin/sh
# The site as a host receives it: the zip holds the site's files, byte for
# byte; the service worker keeps every file the game needs offline; the page
# lets nothing but its own origin in and compiles WebAssembly with nothing
# looser than 'wasm-unsafe-eval'; the manifest names icons that exist at
# their sizes.
# usage: site_test.sh SITE_DIR ZIP
# Needs unzip, node and identify (imagemagick).
set -u
site=$1 zip=$2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-site.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The zip: one folder, Quorvane/, with the site in it.
unzip -q "$zip" -d "$work/zip" || fail "$zip does not unpack"
if [ "$(ls "$work/zip")" != Quorvane ]; then
  fail "the zip's top level is not one folder Quorvane/: $(ls "$work/zip" | tr '\n' ' ')"
elif diff -r "$site" "$work/zip/Quorvane" >"$work/diff" 2>&1; then
  ok "the zip holds the site, byte for byte"
else
  fail "the zip differs from the site:"; cat "$work/diff" >&2
fi

# The service worker's list: each file there, and each file of the game
# (all but the worker itself and the credits and licences) in the list.
node -e '
  const fs = require("fs"), path = require("path");
  const site = process.argv[1];
  const text = fs.readFileSync(path.join(site, "sw.js"), "utf8");
  const m = /const FILES = (\[[^\]]*\]);/.exec(text);
  if (!m) { console.error("FAIL: sw.js has no FILES list"); process.exit(1); }
  const listed = JSON.parse(m[1]);
  let bad = 0;
  for (const f of listed)
    if (f !== "./" && !fs.existsSync(path.join(site, f))) { console.error("FAIL: sw.js keeps " + f + ", which the site lacks"); bad++; }
  for (const f of fs.readdirSync(site))
    if (f !== "sw.js" && f !== "doc" && !listed.includes(f)) { console.error("FAIL: " + f + " is not kept for offline play"); bad++; }
  if (!/const CACHE = .quorvane-[0-9]+\.[0-9]+.;/.test(text)) { console.error("FAIL: the cache is not named after the version"); bad++; }
  if (!bad) console.log("ok: the service worker keeps the " + (listed.length - 1) + " files of the game, in a cache named after the version");
  process.exit(bad ? 1 : 0);
' "$site" || failures=$((failures + 1))

# The page's policy and scripts.
page="$site/index.html"
csp=$(sed -n 's/.*http-equiv="Content-Security-Policy" content="\([^"]*\)".*/\1/p' "$page")
case "$csp" in
  *"default-src 'self'"*"script-src 'self' 'wasm-unsafe-eval';"*) ok "the policy: $csp" ;;
  *) fail "the page's Content-Security-Policy is not limited to its origin: '$csp'" ;;
esac
for loose in "'unsafe-eval'" "'unsafe-inline'" "*" "http:" "https:"; do
  case "$csp" in *"script-src"*"$loose"*";"*"style-src"*) fail "the scripts' policy allows $loose" ;; esac
done
if grep -q '<script>' "$page" || grep -Eq '<script[^>]*>[^<]' "$page"; then
  fail "index.html has an inline script"
fi
if grep -Eiq '(src|href)="(https?:)?//' "$page" "$site/page.css" "$site/manifest.webmanifest"; then
  fail "the page refers to another site"
else
  ok "the page loads nothing from another site"
fi

# The manifest and its icons.
node -e '
  const fs = require("fs"), path = require("path"), { execFileSync } = require("child_process");
  const site = process.argv[1];
  const m = JSON.parse(fs.readFileSync(path.join(site, "manifest.webmanifest"), "utf8"));
  let bad = 0;
  const need = (cond, what) => { if (!cond) { console.error("FAIL: manifest: " + what); bad++; } };
  need(m.name === "Quorvane", "name is " + m.name);
  need(m.start_url && m.display, "no start_url or display");
  need(/^#[0-9a-fA-F]{6}$/.test(m.background_color || "") && /^#[0-9a-fA-F]{6}$/.test(m.theme_color || ""), "colours");
  for (const size of [192, 512]) {
    const icon = (m.icons || []).find((i) => i.sizes === size + "x" + size);
    need(icon, "no " + size + " px icon");
    if (!icon) continue;
    const file = path.join(site, icon.src);
    const got = fs.existsSync(file) ? execFileSync("identify", ["-format", "%wx%h", file]).toString() : "missing";
    need(got === size + "x" + size, icon.src + " is " + got);
  }
  if (!bad) console.log("ok: the manifest names the game, its colours and its 192 and 512 px icons");
  process.exit(bad ? 1 : 0);
' "$site" || failures=$((failures + 1))

echo "$failures failed"
exit "$failures"
