#!/usr/bin/env bash
# Fails when a built manual page and its program's --help name different options, so
# that an option added to or dropped from a program shows up in its page too.
# Usage: manual-page-options.sh PROGRAM PAGE.gz
set -euo pipefail
program=$1
page=$2

from_help=$("$program" --help | grep -oE '^ +--[a-z][a-z-]*' | tr -d ' ' | sort -u)
# The page's options are the bold terms that begin a line in its OPTIONS (オプション) section.
from_page=$(gzip -dc "$page" | sed -n '/^\.SH \(オプション\|OPTIONS\)/,/^\.SH [^オO]/p' |
  grep -oE '^\\fB--[a-z][a-z-]*' | sed 's/^\\fB//' | sort -u)

if [ -z "$from_help" ] || [ -z "$from_page" ]; then
  echo "no options found: --help gave [$from_help], $page gave [$from_page]"
  exit 1
fi
if [ "$from_help" != "$from_page" ]; then
  echo "$program --help (<) and $page (>) name different options:"
  diff <(echo "$from_help") <(echo "$from_page") || true
  exit 1
fi
echo "$program: $(echo "$from_help" | wc -l) options in --help and in $page"
