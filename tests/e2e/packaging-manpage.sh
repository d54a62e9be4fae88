#!/usr/bin/env bash
# The manual page renders without a single groff warning, through groff and
# through man, and documents every option, the keys and the self-test line.
#   packaging-manpage.sh <pelmo.6>
source "$(dirname "$0")/packaging-common.sh"
page=$1

LC_ALL=C.UTF-8 groff -man -ww -Tutf8 "$page" >"$scratch/page" 2>"$scratch/warnings" \
  || fail "groff exited with $?"
[ ! -s "$scratch/warnings" ] || { cat "$scratch/warnings"; fail "groff warned"; }
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -l "$page" >/dev/null 2>"$scratch/warnings" \
  || fail "man -l exited with $?"
[ ! -s "$scratch/warnings" ] || { cat "$scratch/warnings"; fail "man warned"; }

# Bold and underline overstrikes removed, so plain words can be searched.
text=$(sed 's/.\x08//g' "$scratch/page")
for needle in "PELMO(6)" "Solitär" "--testmode" "--log path" "--demo-speed value" "--version" \
              "0.0.0-9-g69fa6f5" F1 F2 F3 F11 Space Ctrl+Z Escape Spiel Zurück Hilfe \
              "Double-click" "Right-click" TOUCH "EXIT STATUS" "Pelmo Test mode: passed"; do
  grep -qF -- "$needle" <<<"$text" || fail "the page does not mention '$needle'"
done
echo "manual page: no warnings"
