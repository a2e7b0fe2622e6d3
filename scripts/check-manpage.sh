#!/usr/bin/env bash
# check-manpage.sh PAGE: the page sets without a single warning from groff
# (what lintian reports as errors in a manual page) and man can show it.
set -u
page=$1
[ -s "$page" ] || { echo "no manual page at $page" >&2; exit 1; }
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 groff -man -Tutf8 -ww -z "$page" 2>&1)
if [ -n "$warnings" ]; then
  echo "groff warns about $page:" >&2
  echo "$warnings" >&2
  exit 1
fi
text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>&1)
for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES ENVIRONMENT "EXIT STATUS"; do
  grep -q "^$section\$" <<<"$text" || { echo "$page: no $section section" >&2; exit 1; }
done
echo "$page: fine"
