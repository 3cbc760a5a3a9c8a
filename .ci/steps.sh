# The steps of .ci/run, sourced by it. Sourcing it makes a folder for the
# logs and sets an EXIT trap that stops the steps still running and
# removes the folder.

step() {
	local start=$SECONDS
	echo ".ci/run: $1" >&2
	bash -euo pipefail -c "$2" .ci/run "${@:3}"
	echo ".ci/run: $1: done in $((SECONDS - start)) s" >&2
}

# Steps side by side: each runs in the background, in a process group of
# its own, into a log of its own; each is waited for by its process id,
# and the log of every one that failed is shown. CI's end, however it
# comes, stops those still running, by their groups' ids.
logs=$(mktemp -d)
running=()
stop_running() {
	local pid
	for pid in "${running[@]}"; do
		kill -- -"$pid" 2>/dev/null || true
	done
	rm -rf "$logs"
}
trap stop_running EXIT
in_background() {
	setsid -w bash -c "$(declare -f step); step \"\$@\"" .ci/run "$@" \
		>"$logs/${#running[@]}" 2>&1 &
	running+=($!)
}
# Waits for the step that in_background started k-th, named name.
finished() {
	if wait "${running[$1]}"; then
		tail -n 1 "$logs/$1" >&2
	else
		echo ".ci/run: $2: FAILED; its log:" >&2
		cat "$logs/$1" >&2
		return 1
	fi
}
side_by_side() {
	local names=() first=${#running[@]} failed=0 k
	while [ $# -gt 0 ]; do
		names+=("$1")
		in_background "$1" "$2"
		shift 2
	done
	for k in "${!names[@]}"; do
		finished $((first + k)) "${names[$k]}" || failed=1
	done
	return $failed
}
