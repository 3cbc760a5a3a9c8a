"""What bench/run's modules share: where the programs are built, the counts
and seconds they are measured at, the lines of a graph, and the ways to say
what is being done and to fail."""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build-bench")
GEN = os.path.join(BUILD, "doubling-chain")
SEED = os.path.join(BUILD, "doubling-chain-seed")
RSS = os.path.join(BUILD, "bench", "bench-rss")
SRAND = os.path.join(BUILD, "bench", "bench-srand")
OTHER_RAND = os.path.join(BUILD, "bench", "libbench-other-rand.so")
LATE_RAND = os.path.join(BUILD, "bench", "libbench-late-rand.so")
INTERFACE = os.path.join(BUILD, "bench", "bench-interface")
EDGES_N = 10000000      # the library's edges() in memory: 223 M edges, 2.23 GB
# floor:  the same loop and rand() draws as doubling-chain, writing nothing
# printf: the same output written with one printf call per line
PROGS = {
    "floor": os.path.join(BUILD, "bench", "bench-floor"),
    "printf": os.path.join(BUILD, "bench", "bench-printf"),
    "doubling-chain": GEN,
}

INSTR_N = 100000        # callgrind and strace only here: callgrind is ~50 times slower
WALL_NS = (100000, 1000000)
COUNTS = (10, 100000, 1000000, 3000000)
BIG = 1000000           # consumers and the seed check
SRAND_SEEDS = 1 << 22   # bench-srand's default
SEARCH_SEEDS = 1 << 22  # the seeds a search tries before its answer, counted
LARGEST = 2147483647    # the largest count, 64424509410 lines, 1.73 TB
MAKE_ONE_N = 10000000   # held to one CPU, --make of this count, scaled by lines
# A graph of a fixed second, with the file time of a copy written 3 s into
# its run: the search finds it in its first day, as it finds one of today.
SECOND = 1797595200
# Every run of the seed tool under callgrind searches: one that comes to its
# answer takes seconds, one that goes on through all 2^32 seeds takes
# hours, and is stopped.
SEARCH_LIMIT_S = 60


def say(*what):
    print("bench/run:", *what, file=sys.stderr, flush=True)


def die(what):
    sys.exit(f"bench/run: {what}")


def checked(p, cmd):
    if p.returncode != 0:
        die(f"{' '.join(cmd)} failed with status {p.returncode}")


def cpus():
    """The CPUs this process may use, lowest first."""
    return sorted(os.sched_getaffinity(0))


def one_cpu():
    """The lowest CPU this process may use, as taskset takes it."""
    return str(cpus()[0])


def lines(n):
    # Vertex m links forward once per power of two up to n - m; counted by
    # the distance d = n - m, that is d.bit_length() lines for d = 1 .. n-1,
    # added up by bit length: b for each d from 2^(b-1) to 2^b - 1.
    d = n - 1
    return sum(b * (min(d, (1 << b) - 1) - (1 << (b - 1)) + 1)
               for b in range(1, d.bit_length() + 1)) if n > 1 else 0
