"""The measurements: what bench/run measures, of which program, on which
graphs, each step saying on standard error what it does. Counts come from
one run; wall times are medians of runs taken in turns, side by side."""
import os
import subprocess
import time
from functools import partial

from common import (BIG, COUNTS, GEN, INSTR_N, LARGEST, LATE_RAND, OTHER_RAND, PROGS,
                    SEARCH_LIMIT_S, SEARCH_SEEDS, SECOND, SEED, SRAND, WALL_NS, checked, cpus,
                    die, lines, one_cpu, say)
from graphs import altered, fixed_graph, generated, line_read
from probes import (held_rss, in_turns, instructions, peak_rss, piped, reads, size, threads,
                    timed, timed_ok, writes)

CONSUMERS = {
    "cat": ["cat"],
    "wc -l": ["wc", "-l"],
    "awk (sum of weights)": ["awk", "{ s += $3 } END { print s }"],
}


def measure_programs(runs, quick):
    """The generator beside floor and printf: sizes, counts at INSTR_N, wall
    times into /dev/null and through a pipe at WALL_NS, peak RSS."""
    res = {}
    for n in COUNTS:
        for name, prog in PROGS.items():
            # The quick figures: the counts at INSTR_N, and the generator's
            # memory at the smallest and largest n.
            if quick and n != INSTR_N and (name != "doubling-chain" or n not in (COUNTS[0], COUNTS[-1])):
                continue
            say(f"{name} {n}: size" + (", instructions, write calls" if n == INSTR_N else ""))
            r = res[name, n] = {"bytes": size(prog, n), "null": [], "pipe": []}
            if n == INSTR_N:
                r["instr"] = instructions([prog, str(n)])
                r["writes"] = writes([prog, str(n)])
        # Wall times in turns, side by side; the peak RSS repeats, so one
        # run does for the counts that are not timed.
        timed_here = n in WALL_NS and not quick
        k = runs if timed_here else 1
        say(f"all three at {n}: " + (f"{k} timed runs each, in turns" if timed_here else "peak RSS"))
        for _ in range(k):
            for name, prog in PROGS.items():
                if (name, n) not in res:
                    continue
                r = res[name, n]
                t, r["rss"] = peak_rss([prog, str(n)])
                if timed_here:
                    r["null"].append(t)
                    r["pipe"].append(piped(prog, n, ["cat"]))
    if res["floor", INSTR_N]["bytes"] != 0 or res["doubling-chain", INSTR_N]["bytes"] == 0:
        die("the floor program writes, or the generator does not: the floor is not one")
    return res


def measure_consumers(runs):
    say(f"doubling-chain {BIG} into {', '.join(CONSUMERS)}: {runs} timed runs each, in turns")
    return in_turns(runs, {name: partial(piped, GEN, BIG, cmd) for name, cmd in CONSUMERS.items()})


def measure_seed_counts(tmp):
    """The seed tool's figures that repeat: instructions, writes, threads,
    reads and seeks."""
    return {**check_counts(tmp), **make_counts(), **search_counts(tmp),
            **range_counts(tmp), **thread_counts(tmp)}


def range_counts(tmp):
    """The reads and seeks of the check of a regular file in ranges: it
    reads the first lines, then each range at its offset, and reads again
    from the start only a file that is not the graph; one that is, on 2^17
    vertices, ends with its count's own last line."""
    say("doubling-chain-seed: reads and seeks of the check of files in ranges, by strace")
    big = fixed_graph(tmp, "g100000.txt", INSTR_N)
    small = fixed_graph(tmp, "g10000.txt", 10000)
    power = fixed_graph(tmp, "g131072.txt", 131072)
    # The first line of the range at 5 MiB starts with x: the ranges after
    # it are not needed for the answer, and stop.
    with open(big, "rb") as f:
        text = f.read()
    at = text.find(b"\n", (5 << 20) - 1) + 1
    broken = os.path.join(tmp, "x.txt")
    with open(broken, "wb") as f:
        f.write(text[:at] + b"x" + text[at + 1:])
    os.utime(broken, (SECOND + 3, SECOND + 3))
    # Cut after a step that is not its source's last: its last line names
    # no count, so it is read line by line, in one thread, not compared in
    # ranges with the graph on the count its destination might be.
    at = text.find(b"\nv68944 v68946 ") + 1
    cut = os.path.join(tmp, "cut.txt")
    with open(cut, "wb") as f:
        f.write(text[:text.find(b"\n", at) + 1])
    os.utime(cut, (SECOND + 3, SECOND + 3))
    return {
        "cut_preads": reads([SEED, "-j4", cut], "pread64", status=1),
        "cut_threads": threads([SEED, "-j4", cut], status=1),
        "range_reads": reads([SEED, "-j4", big], "read"),
        "range_preads": reads([SEED, "-j4", big], "pread64"),
        "small_reads": reads([SEED, "-j4", small], "read"),
        "power_seeks": reads([SEED, "-j3", power], "lseek"),
        "broken_preads": reads([SEED, "-j4", broken], "pread64", status=1),
    }


def thread_counts(tmp):
    """The threads that the check of a file in ranges and --make start, on
    one CPU and on two, whatever -j asks; the instructions of --make into a
    full disk, where the threads stop at the first failed write; and the
    memory of --make where -j asks for more threads than there are CPUs."""
    say("doubling-chain-seed: threads of the check in ranges and of --make, by strace; "
        "--make into /dev/full, by callgrind; --make -j 1024, its peak RSS")
    c = cpus()
    one, two = str(c[0]), ",".join(map(str, c[:2]))
    big = fixed_graph(tmp, "g100000.txt", INSTR_N)

    def make(*args, n="300000"):
        return [SEED, *args, "--make", str(SECOND), n]

    s = {
        "ranges_threads_one": threads(["taskset", "-c", one, SEED, big]),
        "make_threads_one": threads(make("-j1")),
        "make_threads_two": (threads(["taskset", "-c", two] + make("-j2"))
                             if len(c) >= 2 else None),
        "make_threads_many": (threads(["taskset", "-c", two] + make("-j", "1024"))
                              if len(c) >= 2 else None),
        "make_full_instr": instructions(make("-j4", n=str(LARGEST)), out="/dev/full",
                                        status=2, limit=SEARCH_LIMIT_S),
        "make_rss_four": peak_rss(make("-j4", n="2000000"), cpus=c[:4])[1],
        # Ahead of a reader held up, each thread fills its three slots,
        # where one thread makes a block at a time.
        "make_rss_held": held_rss(make("-j4", n="2000000"), 1.5, cpus=c[:4]),
        "make_rss_held_one": held_rss(make("-j1", n="2000000"), 1.5, cpus=c[:4]),
        "make_rss_many": peak_rss(make("-j", "1024", n="2000000"), cpus=c[:4])[1],
    }
    return s


def check_counts(tmp):
    """Instructions of the check of a file, a pipe and standard input read
    in part, beside the generator's of the same graph."""
    say(f"doubling-chain-seed: instructions of the check at {INSTR_N}")
    s = {}
    one = one_cpu()
    small = fixed_graph(tmp, "small.txt", INSTR_N)
    s["instr"] = instructions([SEED, small], limit=SEARCH_LIMIT_S, cpu=one)
    # From a pipe the search starts at the clock, so the graph is of a
    # second just gone; where the clock stands in its block of seeds moves
    # the figure by a percent or two.
    recent = fixed_graph(tmp, "recent.txt", INSTR_N, second=int(time.time()) - 3)
    s["pipe_instr"] = instructions([SEED], pipe_from=recent, limit=SEARCH_LIMIT_S, cpu=one)
    s["gen_instr"] = instructions([GEN, str(INSTR_N)])
    # The same graph after a line that has been read from standard input:
    # its size counts from there, and its last line is read where it is.
    say(f"doubling-chain-seed: instructions of the check at {INSTR_N} from standard input "
        "read in part")
    fd = line_read(fixed_graph(tmp, "after.txt", INSTR_N, before=b"hello\n"))
    s["offset_instr"] = instructions([SEED], stdin=fd, limit=SEARCH_LIMIT_S, cpu=one)
    os.close(fd)
    return s


def make_counts():
    """--make's instructions and write calls beside the generator's, and a
    part of the largest graph."""
    say(f"doubling-chain-seed --make: instructions at {INSTR_N}, write calls at {BIG}")
    # Held to one CPU, --make is the generator's own loop.
    one = one_cpu()
    return {
        "make_instr": instructions([SEED, "--make", str(SECOND), str(INSTR_N)], cpu=one),
        "make_writes": writes(["taskset", "-c", one, SEED, "--make", str(SECOND), str(BIG)]),
        # The last line of the largest graph, a part of its own: a jump.
        "part_instr": instructions([SEED, "--make", str(SECOND), str(LARGEST), "--part",
                                    f"{LARGEST - 1}/{LARGEST}"]),
        "gen_writes": writes([GEN, str(BIG)]),
    }


def search_counts(tmp):
    """Instructions of searches, by the model and by the C library, and the
    threads a search starts."""
    s = {}
    one = one_cpu()
    # Held to one CPU, the search runs in one thread, and what it does
    # repeats to the instruction.
    fresh = fixed_graph(tmp, "fresh.txt", 1000)
    say("doubling-chain-seed: instructions of the search and check of a graph of today, "
        "and threads, held to one CPU")
    s["search_instr"] = instructions([SEED, fresh], limit=SEARCH_LIMIT_S, cpu=one)
    s["threads"] = threads(["taskset", "-c", one, SEED, fresh])
    # The count of threads must see more than one where there are more.
    c = cpus()
    s["threads_two"] = (threads(["taskset", "-c", f"{c[0]},{c[1]}", SEED, fresh])
                        if len(c) >= 2 else None)
    # The seeds tried a second: a graph whose second the search meets after
    # SEARCH_SEEDS seeds, held to one CPU.
    say(f"doubling-chain-seed: instructions of a search through {SEARCH_SEEDS} seeds, one CPU")
    deep = fixed_graph(tmp, "deep.txt", 1000, mtime=SECOND - 86400 + SEARCH_SEEDS)
    s["deep_instr"] = instructions([SEED, deep], limit=SEARCH_LIMIT_S, cpu=one)

    # With a rand() that the model does not fit, the C library searches.
    say("doubling-chain-seed: instructions of the C library's search of a graph of today, "
        "with another rand() preloaded")
    # By name and library path: LD_PRELOAD splits a path at spaces.
    env = dict(os.environ, LD_LIBRARY_PATH=os.path.dirname(OTHER_RAND),
               LD_PRELOAD=os.path.basename(OTHER_RAND))
    other = fixed_graph(tmp, "other.txt", 1000, env)
    with open(other) as f, open(fresh) as g:
        if f.readline() == g.readline():
            die(f"{OTHER_RAND} was not preloaded: the graph has glibc's weights")
    s["library_instr"] = instructions([SEED, other], env=env, limit=SEARCH_LIMIT_S)

    # With glibc's rand() but for its value at place 1000, the model still
    # draws the first values that the search compares, though its streams
    # do not fit: the model searches, on every CPU, a graph of 100 days
    # ago.
    say("doubling-chain-seed: threads of the search with a rand() whose value at place "
        "1000 is flipped, held to two CPUs")
    env = dict(os.environ, LD_LIBRARY_PATH=os.path.dirname(LATE_RAND),
               LD_PRELOAD=os.path.basename(LATE_RAND))
    late = fixed_graph(tmp, "late.txt", 1000, env, mtime=SECOND + 100 * 86400)
    s["late_threads"] = (threads(["taskset", "-c", f"{c[0]},{c[1]}", SEED, late], env=env)
                         if len(c) >= 2 else None)
    return s


def measure_seed_times(runs, tmp):
    """Check against write at BIG, searches of a day and of the whole space."""
    path = generated(tmp, "g.txt", BIG)
    return {**check_times(runs, tmp, path), **search_times(runs, tmp, path)}


def check_times(runs, tmp, path):
    """The check of the graph at path on every CPU, with -c, on one and
    through a pipe, beside the generator writing it."""
    out = subprocess.run([SEED, path], capture_output=True, text=True)
    checked(out, [SEED, path])
    answer = out.stdout.strip()
    listed = os.path.join(tmp, "g.list")
    with open(listed, "w") as f:
        f.write(f"{answer} {path}\n")
    say(f"doubling-chain-seed: checking the graph on {BIG} vertices, from the file on every "
        f"CPU, with -c and on one, and through a pipe, beside writing it, {runs} timed runs "
        "each, in turns")
    return {"answer": answer, **in_turns(runs, {
        "check": partial(timed_ok, [SEED, path]),
        "check_c": partial(timed_ok, [SEED, "-c", listed]),
        "check_one": partial(timed_ok, ["taskset", "-c", one_cpu(), SEED, path]),
        "piped_check": partial(piped, "cat", path, [SEED]),
        "write": partial(timed_ok, [GEN, str(BIG)]),
        "piped_write": partial(piped, GEN, BIG, ["cat"]),
    })}


def search_times(runs, tmp, path):
    """Searches that end in the first day, that go through every seed, on
    every CPU, two and one, beside the C library's srand and rand."""
    # A graph written just now: the search ends within its first day.
    fresh = generated(tmp, "fresh.txt", 1000)
    # Line 5's weight changed: no second draws the first 16 weights, so the
    # search covers every seed, keeping the first that draws the first four.
    bad = altered(tmp, "bad.txt", path, 5)
    # Line 1's weight changed: no second wrote the graph, and the search
    # goes through every seed; beside it, a graph whose second is the last
    # seed the search tries, one above its start, a day above the file time.
    none = altered(tmp, "none.txt", path, 1)
    last = fixed_graph(tmp, "last.txt", 1000, mtime=SECOND - 86401)

    c = cpus()
    one, two = str(c[0]), f"{c[0]},{c[1]}"
    say(f"doubling-chain-seed: a graph of the last day, and all 2^32 seeds on every core, "
        f"on 2 and on 1, beside the C library's srand and rand on 1: {runs} runs each, in turns")
    return {"cores": len(c), **in_turns(runs, {
        "fresh": partial(timed_ok, [SEED, fresh], 0),
        "all": partial(timed_ok, [SEED, bad], 1),
        "none": partial(timed_ok, [SEED, none], 1),
        "last": partial(timed_ok, [SEED, last], 0),
        "two": partial(timed_ok, ["taskset", "-c", two, SEED, bad], 1),
        "one": partial(timed_ok, ["taskset", "-c", one, SEED, bad], 1),
        "srand": partial(timed_ok, ["taskset", "-c", one, SRAND], 0),
    })}


def figures(res, seed, times, make, interface=None, formats=None, py=None):
    """The figures the targets are set on, from all that was measured."""
    b = res["doubling-chain", INSTR_N]["bytes"]
    say(f"floor {2 * INSTR_N}: instructions")
    return {
        "gen_instr": res["doubling-chain", INSTR_N]["instr"],
        "floor_instr": res["floor", INSTR_N]["instr"],
        "floor2_instr": instructions([PROGS["floor"], str(2 * INSTR_N)]),
        "printf_instr": res["printf", INSTR_N]["instr"],
        "gen_writes": res["doubling-chain", INSTR_N]["writes"],
        "blocks": -(-b // 65536),
        "rss_growth": res["doubling-chain", COUNTS[-1]]["rss"] - res["doubling-chain", COUNTS[0]]["rss"],
        "seed": seed,
        "times": times,
        "make": make,
        "interface": interface,
        "formats": formats,
        "python": py,
    }
