"""The targets: each a figure of the measurements with its test and limit,
the figure of a case its test must reject where it names one, and the
check that gives each target's line and verdict. A target set for 15 cores
is scaled to the cores at hand by per_core."""
from common import BIG, EDGES_N, SEARCH_LIMIT_S, SEARCH_SEEDS, SRAND_SEEDS


def per_core(target, cores, more):
    """A target set for 15 cores, for the cores at hand: a speed-up scales
    with them, a share of the time the other way."""
    return target * cores / 15 if more else target * 15 / cores


def ratio(a, b):
    return None if a is None or b is None else a / b


# The targets, each once: what it is, its figure from the measurements m
# (None when the run was stopped), the test and its limit, and whether it
# repeats from run to run (only those are in --quick). The figure is
# printed with the format given. A target may also name, after these, the
# figure of a case that its own test must reject: a checker that passes
# everything checks nothing.

def partial_format(f, n, where, scale):
    """The figure of a format against the text's at n, on every CPU or one,
    per arc where a format writes scale of them an edge."""
    w = "all" if where == "every CPU" else "one"
    return lambda m: m["formats"][f, n, w] / scale / m["formats"]["text", n, w]

TARGETS = [
    ("instructions, n = 100000: doubling-chain / floor",
     lambda m: m["gen_instr"] / m["floor_instr"], "<=", 1.6, "{:.2f}", True,
     # The floor itself on twice the count, twice the instructions.
     lambda m: m["floor2_instr"] / m["floor_instr"]),
    ("instructions, n = 100000: printf / doubling-chain",
     lambda m: m["printf_instr"] / m["gen_instr"], ">=", 10, "{:.1f}", True),
    ("write calls, n = 100000, against its 64 KiB blocks",
     lambda m: m["gen_writes"] - m["blocks"], "==", 0, "{:+d}", True),
    ("peak RSS: n = 3000000 beyond n = 10, KiB",
     lambda m: m["rss_growth"], "<=", 256, "{}", True),
    ("doubling-chain-seed, check of a file of n = 100000 / writing it, instructions",
     lambda m: ratio(m["seed"]["instr"], m["seed"]["gen_instr"]), "<=", 1.3, "{:.2f}", True),
    ("doubling-chain-seed, check of a pipe of n = 100000 / writing it, instructions",
     lambda m: ratio(m["seed"]["pipe_instr"], m["seed"]["gen_instr"]), "<=", 1.3, "{:.2f}", True),
    ("doubling-chain-seed --make held to one CPU / doubling-chain, n = 100000, instructions",
     lambda m: m["seed"]["make_instr"] / m["seed"]["gen_instr"], "<=", 1.02, "{:.3f}", True),
    ("doubling-chain-seed --make held to one CPU, n = 1000000: write calls beyond the "
     "generator's",
     lambda m: m["seed"]["make_writes"] - m["seed"]["gen_writes"], "==", 0, "{:+d}", True),
    ("doubling-chain-seed --make of the largest graph's last line, a part: million instructions",
     lambda m: m["seed"]["part_instr"] / 1e6, "<", 5, "{:.2f}", True),
    ("doubling-chain-seed, check of standard input read in part / of the file, "
     "n = 100000, instructions",
     lambda m: ratio(m["seed"]["offset_instr"], m["seed"]["instr"]), "within", 0.02, "{:.3f}",
     True),
    ("doubling-chain-seed, search and check of a graph of today, one CPU, "
     "million instructions",
     lambda m: ratio(m["seed"]["search_instr"], 1e6), "<=", 25, "{:.1f}", True),
    (f"doubling-chain-seed, a search through {SEARCH_SEEDS} seeds and its check, one CPU, "
     "instructions a seed",
     lambda m: ratio(m["seed"]["deep_instr"], SEARCH_SEEDS), "<=", 70, "{:.1f}", True),
    ("doubling-chain-seed, the C library's search and check of a graph of today, "
     "million instructions",
     lambda m: ratio(m["seed"]["library_instr"], 1e6), "<=", 15, "{:.1f}", True),
    ("doubling-chain-seed held to one CPU: threads started",
     lambda m: m["seed"]["threads"], "==", 1, "{}", True,
     lambda m: m["seed"]["threads_two"]),
    # The check of a file in ranges reads its first block and its last
    # line, and each range at its offset; the file that is its graph, on
    # 2^17 vertices, is not read again from the start.
    ("doubling-chain-seed, check of a file of n = 100000 in ranges, -j4: read calls",
     lambda m: m["seed"]["range_reads"], "<=", 8, "{}", True),
    ("doubling-chain-seed, check of a file of n = 100000 in ranges, -j4: pread calls",
     lambda m: m["seed"]["range_preads"], ">=", 200, "{}", True),
    ("doubling-chain-seed, check of a file of n = 10000 in ranges, -j4: read calls",
     lambda m: m["seed"]["small_reads"], "<=", 8, "{}", True),
    ("doubling-chain-seed, check of a file of n = 131072 in ranges, -j3: seeks",
     lambda m: m["seed"]["power_seeks"], "==", 1, "{}", True),
    # The ranges past a line that no graph has stop once the answer is
    # theirs no more.
    ("doubling-chain-seed, check of n = 100000 with a line of x at 5 MiB, -j4: pread calls",
     lambda m: m["seed"]["broken_preads"], "<=", 250, "{}", True),
    # A file whose last line names no count is checked line by line.
    ("doubling-chain-seed, search form of n = 100000 cut after a step, -j4: pread calls",
     lambda m: m["seed"]["cut_preads"], "<=", 5, "{}", True),
    ("doubling-chain-seed, search form of n = 100000 cut after a step, -j4: threads started",
     lambda m: m["seed"]["cut_threads"], "<=", 4, "{}", True),
    ("doubling-chain-seed, check of a file in ranges held to one CPU: threads started",
     lambda m: m["seed"]["ranges_threads_one"], "==", 1, "{}", True),
    ("doubling-chain-seed -j1 --make: threads started",
     lambda m: m["seed"]["make_threads_one"], "==", 0, "{}", True),
    ("doubling-chain-seed -j2 --make held to two CPUs: threads started",
     lambda m: m["seed"]["make_threads_two"], "==", 2, "{}", True),
    ("doubling-chain-seed -j 1024 --make held to two CPUs: threads started",
     lambda m: m["seed"]["make_threads_many"], "==", 2, "{}", True),
    ("doubling-chain-seed -j4 --make of the largest graph into /dev/full: million instructions",
     lambda m: ratio(m["seed"]["make_full_instr"], 1e6), "<=", 50, "{:.1f}", True),
    ("doubling-chain-seed --make, n = 2000000, held to four CPUs: peak RSS of -j 1024 / -j4",
     lambda m: m["seed"]["make_rss_many"] / m["seed"]["make_rss_four"], "<=", 1.05, "{:.3f}",
     True),
    # Three slots a thread: four threads run twelve chunks of 1 MiB ahead.
    ("doubling-chain-seed --make, n = 2000000, ahead of a reader held up 1.5 s: peak RSS of "
     "-j4 beyond -j1, KiB",
     lambda m: m["seed"]["make_rss_held"] - m["seed"]["make_rss_held_one"], ">=", 10240,
     "{:.0f}", True),
    ("doubling-chain-seed, a search with rand()'s value at place 1000 flipped, held to two "
     "CPUs: threads started",
     lambda m: m["seed"]["late_threads"], "==", 2, "{}", True),
    ("doubling-chain-seed, n = 1000000: check of the file on every CPU / write to /dev/null, "
     "wall, against 0.25 on 15 cores",
     lambda m: m["times"]["check"] / m["times"]["write"] / per_core(0.25, m["times"]["cores"], False),
     "<=", 1, "{:.2f}", False),
    ("doubling-chain-seed, n = 1000000: -c of the file on every CPU / write to /dev/null, "
     "wall, against 0.25 on 15 cores",
     lambda m: m["times"]["check_c"] / m["times"]["write"] / per_core(0.25, m["times"]["cores"], False),
     "<=", 1, "{:.2f}", False),
    ("doubling-chain-seed, n = 1000000: check of the file on one CPU / write to /dev/null, wall",
     lambda m: m["times"]["check_one"] / m["times"]["write"], "<=", 1.3, "{:.2f}", False),
    # At 10^7 vertices, where a run on every CPU is not mostly its start.
    ("doubling-chain-seed --make, n = 10000000: one CPU / every CPU, wall, against 8 on 15 cores",
     lambda m: m["formats"]["text", EDGES_N, "one"] / m["formats"]["text", EDGES_N, "all"]
     / per_core(8, m["make"]["cores"], True),
     ">=", 1, "{:.2f}", False),
    ("doubling-chain-seed --make, n = 1000000, on every CPU: peak RSS a thread, KiB",
     lambda m: m["make"]["rss"] / m["make"]["cores"], "<=", 4096, "{:.0f}", False),
    ("doubling-chain-seed --make of the largest graph on every CPU, s, against 120 on 15 cores",
     lambda m: m["make"]["largest"] / per_core(120, m["make"]["cores"], False), "<=", 1, "{:.2f}",
     False),
    ("doubling-chain-seed --make of the largest graph: one CPU (scaled) / every CPU, against 10 "
     "on 15 cores",
     lambda m: ratio(m["make"]["largest_one"], m["make"]["largest"])
     / per_core(10, m["make"]["cores"], True) if m["make"]["largest_one"] else None,
     ">=", 1, "{:.2f}", False),
    # Both through a pipe, whose copies set the pace of each.
    ("doubling-chain-seed, n = 1000000: cat FILE | check / doubling-chain | cat, wall",
     lambda m: m["times"]["piped_check"] / m["times"]["piped_write"], "<=", 1.5, "{:.2f}",
     False),
    # 2 s on 16 cores is 32 s of a core, shared among however many there are.
    ("the library's edges(), n = 10000000, on every CPU / the same arrays filled so, wall",
     lambda m: m["interface"]["edges"] / m["interface"]["arrays"], "<=", 2, "{:.2f}", False),
    ("the library's write() to a sink that drops it / --make to /dev/null, n = 10000000, wall",
     lambda m: m["interface"]["write"] / m["interface"]["make"], "<=", 1.15, "{:.2f}", False),
    *[(f"--make --format {f} / text, n = {n}, {w}", partial_format(f, n, w, scale),
       "<=", limit, "{:.2f}", False)
      for f, scale, limit in (("wel", 1, 1.2), ("wel0", 1, 1.2), ("mtx", 1, 1.2),
                              ("dimacs", 2, 1.2), ("bin", 1, 1))
      for n in (BIG, EDGES_N) for w in ("every CPU", "one CPU")],
    ("--make --format metis / text, n = 1000000, one CPU",
     lambda m: m["formats"]["metis", BIG, "one"] / m["formats"]["text", BIG, "one"], "<=", 40,
     "{:.1f}", False),
    ("--make --format metis, n = 1000000, one CPU: peak RSS, KiB",
     lambda m: m["formats"]["metis_rss"], "<=", 51200, "{:.0f}", False),
    ("--make --format metis of the largest graph's last part of 1000000, s",
     lambda m: m["formats"]["metis_last"], "<=", 60, "{:.3f}", False),
    ("doubling-chain-seed, whole 2^32 search on all cores, s, against 32 s / cores",
     lambda m: m["times"]["all"] * m["times"]["cores"] / 32, "<=", 1, "{:.2f}", False),
    ("doubling-chain-seed, a graph no second wrote / its second the last seed tried, "
     "all cores, wall",
     lambda m: m["times"]["none"] / m["times"]["last"], "<=", 1.1, "{:.2f}", False),
    ("doubling-chain-seed, whole 2^32 search on 2 cores (taskset), s",
     lambda m: m["times"]["two"], "<=", 20, "{:.2f}", False),
    ("doubling-chain-seed on 1 core: seeds a second against the C library's srand and rand",
     lambda m: (2**32 / m["times"]["one"]) / (SRAND_SEEDS / m["times"]["srand"]),
     ">=", 50, "{:.0f}", False),
    ("doubling-chain-seed, a graph of the last day (n = 1000), search and check, s",
     lambda m: m["times"]["fresh"], "<=", 0.15, "{:.3f}", False),
    # The arrays made in place, with the GIL released: the C++ call's time,
    # on pages of the same size.
    ("doubling_chain.edges() by Debian's python3 without NumPy's huge pages / the C++ "
     "call, n = 10000000, wall",
     lambda m: m["python"]["small_pages"] / m["python"]["cpp"], "<=", 1.5, "{:.2f}", False),
]

PASSES = {"<=": lambda v, l: v <= l, ">=": lambda v, l: v >= l, "==": lambda v, l: v == l,
          ">": lambda v, l: v > l, "<": lambda v, l: v < l,
          "within": lambda v, l: abs(v - 1) <= l}



def check_targets(m, quick):
    """Each target's line, with its figure and verdict, after a blank line;
    and the names of those missed."""
    out, missed = [""], []
    for name, figure, op, limit, fmt, repeats, *bad in TARGETS:
        if quick and not repeats:
            continue
        v = figure(m)
        ok = v is not None and PASSES[op](v, limit)
        shown = fmt.format(v) if v is not None else f"stopped after {SEARCH_LIMIT_S} s"
        out.append(f"- {name}: {shown} (target {op} {limit}: {'met' if ok else 'MISSED'})")
        if not ok:
            missed.append(name)
        for case in bad:
            w = case(m)
            if w is None:
                out.append("  - its case to reject: not measured here")
                continue
            rejects = not PASSES[op](w, limit)
            out.append(f"  - a case it must reject: {fmt.format(w)} "
                       f"({'rejected' if rejects else 'NOT REJECTED'})")
            if not rejects:
                missed.append(name + ", its case to reject")
    return out, missed
