#!/usr/bin/env bash
# Completes command lines of perolanth-solve and perolanth-generate as bash would, with
# their completion files and the programs in BIN_FOLDER, and compares the candidates
# with those expected: the options each program's --help names, and the board sizes
# of the editor's presets as the board's source file lists them.
# Usage: completion.sh COMPLETION_FOLDER BIN_FOLDER BOARD_SOURCE
set -uo pipefail
source /usr/share/bash-completion/bash_completion
source "$1/perolanth-solve"
source "$1/perolanth-generate"
PATH=$(cd "$2" && pwd):$PATH
presets=$(grep -oE '[0-9]+×[0-9]+' "$3" | sed 's/×/x/' | sort | xargs)
if [ -z "$presets" ]; then
  echo "no size presets found in $3"
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir boards
touch a.txt b.png boards/c.txt

# The sorted candidates, on one line, for a command line whose last word is completed.
candidates() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  local function
  function=$(complete -p "$1" | sed -E 's/.*-F ([^ ]+).*/\1/')
  "$function" "$1" "${COMP_WORDS[-1]}" "${COMP_WORDS[-2]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | xargs
}

options_of() {
  local options
  options=$("$1" --help | grep -oE '^ +--[a-z][a-z-]*' | sort | xargs)
  if [ -z "$options" ]; then
    echo "$1 --help names no options" >&2
    exit 1
  fi
  echo "$options"
}

solve_options=$(options_of perolanth-solve) || exit 1
generate_options=$(options_of perolanth-generate) || exit 1

failures=0
expect() {
  local wanted=$1
  shift
  local got
  got=$(candidates "$@")
  if [ "$got" != "$wanted" ]; then
    echo "«$*»: offered [$got], expected [$wanted]"
    failures=$((failures + 1))
  fi
}

expect "$solve_options" perolanth-solve --
expect "$solve_options" perolanth-solve a.txt --
expect "a.txt boards" perolanth-solve ""
expect "a.txt b.png boards" perolanth-solve --game ""
expect "" perolanth-solve --time-limit ""
expect "$generate_options" perolanth-generate ""
expect "--level" perolanth-generate --size 17x17 --le
expect "$(printf '%s\n' $presets | grep '^1' | xargs)" perolanth-generate --size 1
expect "$presets" perolanth-generate --size ""
expect "1 2 3 4 5" perolanth-generate --level ""
expect "boards" perolanth-generate --out ""
expect "" perolanth-generate --seed ""
expect "" perolanth-generate --count ""

if [ "$failures" -gt 0 ]; then exit 1; fi
echo "every command line completed as expected"
