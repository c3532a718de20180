#!/bin/sh
# perolanth-solve's exit code for each kind of answer, run as a user runs it:
#   SolveExitCodes.sh PEROLANTH_SOLVE FIXTURES CORPUS
solve=$1
fixtures=$2
corpus=$3
failed=0
expect() {
  code=$1
  shift
  "$solve" "$@" > /dev/null 2>&1
  actual=$?
  if [ "$actual" -ne "$code" ]; then
    echo "perolanth-solve $*: exit $actual, expected $code"
    failed=1
  fi
}
expect 0 "$corpus/perolanth-10x10-L4-s1.txt"
expect 1 "$fixtures/tools-two-solutions.txt"
expect 1 "$fixtures/tools-no-solution.txt"
expect 2 "$fixtures/cli-no-goal.txt"
expect 2 "$fixtures/cli-no-goal.txt" "$corpus/perolanth-10x10-L4-s1.txt"
expect 2 "$fixtures/playing-malformed.txt"
expect 2 --no-such-option "$corpus/perolanth-10x10-L4-s1.txt"
exit $failed
