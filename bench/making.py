"""The measurements of what makes graphs: --make on every CPU and on one,
in each format, and the library's edges() and write(), each step saying on
standard error what it does."""
import subprocess
from functools import partial

from common import (BIG, EDGES_N, INTERFACE, LARGEST, MAKE_ONE_N, SECOND, SEED, checked, cpus,
                    lines, one_cpu, say)
from probes import in_turns, peak_rss, timed, timed_ok


def measure_make(runs):
    """--make on every CPU against one, its memory, and the largest graph."""
    one = one_cpu()
    make = [SEED, "--make", str(SECOND)]
    say(f"doubling-chain-seed --make {SECOND} {BIG} on every CPU and on one: {runs} timed runs "
        "each, in turns")
    m = {"cores": len(cpus()), **in_turns(runs, {
        "all": partial(timed_ok, make + [str(BIG)]),
        "one": partial(timed_ok, ["taskset", "-c", one] + make + [str(BIG)]),
    })}
    m["rss"] = peak_rss(make + [str(BIG)])[1]
    say(f"doubling-chain-seed --make {SECOND} {LARGEST} on every CPU, once (1.73 TB), and "
        f"{MAKE_ONE_N} on one CPU, scaled by its lines")
    m["largest"] = timed_ok(make + [str(LARGEST)])
    took, rc = timed(["taskset", "-c", one] + make + [str(MAKE_ONE_N)])
    m["largest_one"] = took * lines(LARGEST) / lines(MAKE_ONE_N) if rc == 0 else None
    return m


def measure_interface(runs):
    """The library's edges() against filling the same arrays, in memory not
    touched before, on every CPU; and its write() to a sink that drops the
    bytes against --make to /dev/null."""
    say(f"the library: edges() of {EDGES_N} vertices against the arrays filled, and "
        f"zeroed first; write() against --make: {runs} timed runs each, in turns")
    def inner(mode):
        """The seconds the work took, as bench-interface says."""
        r = subprocess.run([INTERFACE, mode, str(EDGES_N)], capture_output=True, text=True)
        checked(r, [INTERFACE, mode])
        return float(r.stdout.split()[0])

    return in_turns(runs, {
        "edges": partial(inner, "edges"),
        "arrays": partial(inner, "arrays"),
        "zeroed": partial(inner, "zeroed"),
        "write": partial(timed_ok, [INTERFACE, "write", str(EDGES_N)]),
        "make": partial(timed_ok, [SEED, "--make", str(SECOND), str(EDGES_N)]),
    })


FORMATS = ("text", "wel", "wel0", "bin", "mtx", "dimacs", "metis")


def measure_formats(runs):
    """--make in each format on every CPU and on one, at BIG and EDGES_N
    (METIS at BIG alone on one), into /dev/null; METIS's memory, and the
    METIS lines of the largest graph's last part of BIG."""
    one = one_cpu()
    say(f"doubling-chain-seed --make in each format at {BIG} and {EDGES_N}, on every CPU "
        f"and on one: {runs} timed runs each, in turns")
    runners = {}
    for n in (BIG, EDGES_N):
        for f in FORMATS:
            make = [SEED, "--make", str(SECOND), str(n), "--format", f]
            runners[f, n, "all"] = partial(timed_ok, make)
            if f != "metis" or n == BIG:
                runners[f, n, "one"] = partial(timed_ok, ["taskset", "-c", one] + make)
    t = in_turns(runs, runners)
    metis = [SEED, "--make", str(SECOND), str(BIG), "--format", "metis"]
    t["metis_rss"] = peak_rss(metis, cpus=[int(one)])[1]
    t["metis_last"] = timed_ok([SEED, "--make", str(SECOND), str(LARGEST), "--part",
                                f"{BIG}/{BIG}", "--format", "metis"])
    return t
