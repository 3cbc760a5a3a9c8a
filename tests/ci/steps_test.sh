#!/usr/bin/env bash
# CI's steps (.ci/steps.sh, or the file given) on commands that pass and
# fail: in the foreground, side by side and in the background, a failure
# must fail the step, say FAILED and show what it printed; a step still
# running when CI ends must be stopped, the processes it started too.
set -euo pipefail
steps=$(realpath "${1:-$(dirname "$0")/../../.ci/steps.sh}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# ci SCRIPT [ARG...]: SCRIPT run by a bash under CI's options, with the
# steps sourced and ARGs as $1...; its status in $status, its standard
# error in $scratch/err.
ci() {
	status=0
	bash -euo pipefail -c '. "$0"; '"$1" "$steps" "${@:2}" 2>"$scratch/err" || status=$?
}
fail() {
	echo "tests/ci/steps_test.sh: $*; its standard error:" >&2
	sed 's/^/	/' "$scratch/err" >&2
	failures=$((failures + 1))
}
# says TEXT...: each TEXT is in the standard error of the last ci.
says() {
	local text missing=()
	for text; do
		grep -qF -- "$text" "$scratch/err" || missing+=("\"$text\"")
	done
	[ ${#missing[@]} -eq 0 ] || fail "$case: no ${missing[*]}"
}

case="passing steps"
ci 'step one "echo in-one >&2"
	in_background two "echo in-two"
	side_by_side three true four "echo in-four"
	finished 0'
[ $status -eq 0 ] || fail "$case: status $status"
says ".ci/run: one: done in" ".ci/run: two: done in" ".ci/run: three: done in" \
	".ci/run: four: done in" in-one

case="a failing step"
ci 'step one "echo in-one >&2; exit 3"; echo after-one >&2'
[ $status -eq 3 ] || fail "$case: status $status, not 3"
says in-one ".ci/run: one: FAILED"
! grep -q after-one "$scratch/err" || fail "$case: the script went on"

case="failing steps side by side"
ci 'side_by_side one true two "echo in-two; exit 4" three true'
[ $status -ne 0 ] || fail "$case: status 0"
says ".ci/run: one: done in" ".ci/run: two: FAILED; its log:" in-two \
	".ci/run: three: done in"

case="a failing step in the background"
ci 'in_background one "echo in-one; false; echo after-false"
	side_by_side two true
	finished 0'
[ $status -ne 0 ] || fail "$case: status 0"
says ".ci/run: two: done in" ".ci/run: one: FAILED; its log:" in-one
! grep -q after-false "$scratch/err" || fail "$case: the step went on after false"

case="a step still running at the end"
ci 'in_background one "sleep 60 & echo \$! >\"\$1\"; wait" "$1"
	for ((i = 0; i < 200; i++)); do
		[ ! -s "$1" ] || exit 0
		sleep 0.05
	done
	exit 1' "$scratch/pid"
if [ $status -ne 0 ]; then
	fail "$case: the step started no sleep within 10 s"
else
	pid=$(cat "$scratch/pid")
	# Gone, or a zombie not yet reaped, within 5 s.
	for ((i = 0; i < 100; i++)); do
		state=$(cut -d ' ' -f 3 "/proc/$pid/stat" 2>/dev/null) || break
		[ "$state" != Z ] || break
		sleep 0.05
	done
	[ $i -lt 100 ] || { kill "$pid"; fail "$case: the step's sleep $pid still runs"; }
fi

[ $failures -eq 0 ] || exit 1
