#!/usr/bin/env bash
# The manual page renders without a warning of groff (-ww: every warning),
# as its source and as the compressed page that is installed, read by man.
#
# Usage: manual_page_test.sh PAGE COMPRESSED_PAGE
set -euo pipefail

page=${1:?usage: manual_page_test.sh PAGE COMPRESSED_PAGE}
compressed=${2:?usage: manual_page_test.sh PAGE COMPRESSED_PAGE}
for tool in groff man; do
  command -v "$tool" >/dev/null 2>&1 ||
    { echo "FAIL: $tool is missing (scripts/install-deps installs it)"; exit 1; }
done

warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1) || { echo "FAIL: groff ended with $?"; exit 1; }
if [ -n "$warnings" ]; then
  echo "FAIL: groff warns about $page:"
  echo "$warnings"
  exit 1
fi
echo "ok - groff renders $page without a warning"

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
text=$(MANWIDTH=80 man --warnings=all -E UTF-8 -l "$compressed" 2>"$errors") ||
  { echo "FAIL: man -l ended with $?"; cat "$errors"; exit 1; }
if [ -s "$errors" ]; then
  echo "FAIL: man warns about $compressed:"
  cat "$errors"
  exit 1
fi
for heading in NAME SYNOPSIS DESCRIPTION COMMANDS OPTIONS ENVIRONMENT FILES "EXIT STATUS" \
  EXAMPLES "SEE ALSO"; do
  grep -qx "$heading" <<<"$text" || { echo "FAIL: the page has no $heading"; exit 1; }
done
width=$(LC_ALL=C.UTF-8 wc -L <<<"$text")
[ "$width" -le 80 ] || { echo "FAIL: the page is $width columns wide at MANWIDTH=80"; exit 1; }
echo "ok - man renders $compressed with every section, within 80 columns"
