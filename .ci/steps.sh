# How .ci/run runs its steps; sourced by it and by tests/ci/steps_test.sh.
# Sourcing it makes a folder for the logs and sets an EXIT trap that stops
# the steps still running and removes the folder.

# step NAME COMMAND [ARG...]: COMMAND run by a bash of its own under
# set -euo pipefail, with ARGs as $1...; says how long it took, or that it
# failed, and returns COMMAND's status whatever the caller's options.
step() {
	local start=$SECONDS status=0
	echo ".ci/run: $1" >&2
	bash -euo pipefail -c "$2" .ci/run "${@:3}" || status=$?
	if [ $status -ne 0 ]; then
		echo ".ci/run: $1: FAILED with status $status after $((SECONDS - start)) s" >&2
		return $status
	fi
	echo ".ci/run: $1: done in $((SECONDS - start)) s" >&2
}

# Steps side by side: each runs in the background, in a process group of
# its own, into a log of its own; each is waited for by its process id,
# and the log of every one that failed is shown. The end of the shell that
# sourced this file, however it comes, stops those still running, by
# their groups' ids.
ci_logs=$(mktemp -d)
running=()
running_names=()
stop_running() {
	local pid
	for pid in "${running[@]}"; do
		kill -- -"$pid" 2>/dev/null || true
	done
	rm -rf "$ci_logs"
}
trap stop_running EXIT
# in_background NAME COMMAND [ARG...]: step, in the background; the k-th
# started is finished k. The options go with it, as the bash that runs it
# takes none from this one.
in_background() {
	setsid -w bash -euo pipefail -c "$(declare -f step); step \"\$@\"" .ci/run "$@" \
		>"$ci_logs/${#running[@]}" 2>&1 &
	running+=($!)
	running_names+=("$1")
}
# finished K: waits for the step that in_background started K-th.
finished() {
	local name=${running_names[$1]}
	if wait "${running[$1]}"; then
		tail -n 1 "$ci_logs/$1" >&2
	else
		echo ".ci/run: $name: FAILED; its log:" >&2
		cat "$ci_logs/$1" >&2
		return 1
	fi
}
# side_by_side NAME COMMAND [NAME COMMAND...]: the steps in the background,
# then each finished; fails if any did.
side_by_side() {
	local first=${#running[@]} failed=0 k
	while [ $# -gt 0 ]; do
		in_background "$1" "$2"
		shift 2
	done
	for ((k = first; k < ${#running[@]}; k++)); do
		finished $k || failed=1
	done
	return $failed
}
