#!/usr/bin/env bash
# Holds the C++ lines that a change touched to .clang-format, and only those: older
# lines keep the layout they were written in, so nothing fails on code nobody
# touched. The change is everything between BASE and the working tree (committed or
# not); BASE is the argument, else the commit before the last, which in CI's clean
# clone of main is the last commit or merge. Prints the edit that would fix the
# layout and fails when there is one; `git clang-format BASE` makes that edit.
set -euo pipefail
cd "$(dirname "$0")/.."
base=${1:-HEAD~1}
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "format-check: not a git checkout; nothing checked"
  exit 0
fi
if ! git rev-parse --verify --quiet "$base^{commit}" >/dev/null; then
  echo "format-check: no commit $base to compare with (a shallow clone?); nothing checked"
  exit 0
fi
diff=$(git clang-format --diff --extensions cpp,h "$base" --)
if grep -q '^@@' <<<"$diff"; then
  echo "$diff"
  echo "format-check: the lines above, changed since $base, differ from .clang-format" >&2
  exit 1
fi
echo "format-check: the lines changed since $(git rev-parse --short "$base") follow .clang-format"
