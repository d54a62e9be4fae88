#!/usr/bin/env bash
# The AppStream metainfo as configured: it names the licences of code, art
# and font, holds a home page and a screenshot only when their addresses are
# given (XML-escaped), never an example domain, and validates; an address
# that is no http(s) URL stops the configuration.
#   packaging-metainfo.sh
source "$(dirname "$0")/packaging-common.sh"

configure() {  # folder, cmake options...
  local dir=$scratch/$1; shift
  cmake -S "$source_dir" -B "$dir" -G Ninja -DPELMO_TESTS=OFF "$@" >"$dir.log" 2>&1
}

# homepage | the url element's text | screenshot address
while IFS='|' read -r homepage url screenshot; do
  n=$((${n:-0} + 1))
  configure "$n" "-DPELMO_HOMEPAGE=$homepage" "-DPELMO_SCREENSHOT_URL=$screenshot" \
    || { cat "$scratch/$n.log"; fail "configuration $n: cmake failed"; }
  metainfo=$scratch/$n/packaging/de.pelmo.Solitaer.metainfo.xml
  appstreamcli validate --no-net "$metainfo" >"$scratch/$n.validate" \
    || { cat "$scratch/$n.validate"; fail "configuration $n: appstreamcli rejects the metainfo"; }
  grep -qxF "  <project_license>MIT AND CC0-1.0 AND OFL-1.1</project_license>" "$metainfo" \
    || fail "configuration $n: no project_license MIT AND CC0-1.0 AND OFL-1.1"
  ! grep -qi example "$metainfo" || fail "configuration $n: the metainfo names an example domain"
  if [ -n "$url" ]; then
    grep -qxF "  <url type=\"homepage\">$url</url>" "$metainfo" || fail "configuration $n: no home page $url"
  else
    ! grep -q "<url" "$metainfo" || fail "configuration $n: a url element though no home page was given"
  fi
  if [ -n "$screenshot" ]; then
    grep -qxF "      <image>$screenshot</image>" "$metainfo" || fail "configuration $n: no screenshot $screenshot"
  else
    ! grep -q "<screenshot" "$metainfo" || fail "configuration $n: a screenshot though none was given"
  fi
done <<'CASES'
||
https://pelmo.test/spiel?lang=de&draw=3|https://pelmo.test/spiel?lang=de&amp;draw=3|
||https://pelmo.test/screenshot.png
https://pelmo.test|https://pelmo.test|https://pelmo.test/docs/screenshot.png
CASES

for option in PELMO_HOMEPAGE=pelmo.test PELMO_SCREENSHOT_URL=docs/screenshot.png; do
  ! configure refused "-D$option" || fail "-D$option was accepted"
  grep -qF "${option%%=*} must be an http:// or https:// address" "$scratch/refused.log" \
    || { cat "$scratch/refused.log"; fail "-D$option refused without naming the variable"; }
  rm -rf "$scratch/refused"
done
echo "metainfo: $n configurations as expected"
