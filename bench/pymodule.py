"""The Python module's figures, by Debian's python3: doubling_chain.edges()
beside the C++ call that it makes, and, for the note, the text of a graph
loaded by NetworkX and by NumPy beside it. Wall times: the full run's."""
import os
import subprocess

from common import BIG, BUILD, EDGES_N, INTERFACE, SECOND, die, lines, say
from graphs import fixed_graph
from probes import in_turns

PYTHON = "/usr/bin/python3"
PACKAGES = "pybind11-dev python3-dev python3-numpy python3-networkx"
# Seconds of one call, the module imported first, and the edges it made;
# what it made is freed after the clock is read, as the C++ call's is.
SCRIPT = """
import sys, time
import numpy as np
how, second, n, path = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
vertex = lambda s: int(s[1:])
if how == "edges":
    import doubling_chain
    start = time.perf_counter()
    made = doubling_chain.edges(second, n)
    took = time.perf_counter() - start
    size = len(made[0])
elif how == "networkx":
    import networkx
    start = time.perf_counter()
    made = networkx.read_weighted_edgelist(path)
    took = time.perf_counter() - start
    size = made.number_of_edges()
elif how == "loadtxt":
    start = time.perf_counter()
    made = np.loadtxt(path, dtype=np.int64, converters={0: vertex, 1: vertex})
    took = time.perf_counter() - start
    size = len(made)
else:
    start = time.perf_counter()
    with open(path, "rb") as f:
        made = np.fromstring(f.read().replace(b"v", b""), dtype=np.int64, sep=" ")
    took = time.perf_counter() - start
    size = len(made) // 3
print(f"{took:.6f} {size}")
"""


def built():
    """Whether the build found pybind11 and Python's headers for the module."""
    with open(os.path.join(BUILD, "CMakeCache.txt")) as f:
        return any(line.startswith("pybind11_DIR:") and "NOTFOUND" not in line
                   for line in f)


def timed_call(cmd, n, env=None):
    """The seconds that the call took, as the program says; its edges must
    be the graph's."""
    r = subprocess.run(cmd, capture_output=True, text=True,
                       env=dict(os.environ, PYTHONPATH=os.path.join(BUILD, "python"),
                                **(env or {})))
    if r.returncode != 0:
        die(f"{' '.join(cmd)} failed with status {r.returncode}: {r.stderr.strip()}")
    took, size = r.stdout.split()
    if int(size) != lines(n):
        die(f"{' '.join(cmd)} made {size} edges, not the {lines(n)} of n = {n}")
    return float(took)


def call(how, n, path="", env=None):
    return lambda: timed_call([PYTHON, "-c", SCRIPT, how, str(SECOND), str(n), path], n, env)


def measure_python(runs, tmp):
    """edges() in Python against the C++ call at EDGES_N, in turns; and the
    text of BIG vertices loaded, once each, beside edges() at BIG. NumPy
    asks the kernel for huge pages for its arrays, which the vectors of the
    C++ call do not have: without them, the two fill the same pages."""
    if not built():
        die(f"the Python module is not built in {BUILD} (Debian: apt-get install {PACKAGES})")
    say(f"doubling_chain.edges() by {PYTHON} and the C++ call, n = {EDGES_N}: {runs} timed "
        "runs each, in turns")
    t = in_turns(runs, {
        "python": call("edges", EDGES_N),
        "small_pages": call("edges", EDGES_N, env={"NUMPY_MADVISE_HUGEPAGE": "0"}),
        "cpp": lambda: timed_call([INTERFACE, "edges", str(EDGES_N)], EDGES_N)})
    path = fixed_graph(tmp, "load.txt", BIG)
    say(f"the text of n = {BIG} loaded by NetworkX and by NumPy, beside doubling_chain.edges(), "
        "once each")
    loads = {how: call(how, BIG, path)() for how in ("networkx", "loadtxt", "stripped", "edges")}
    return {**t, "loads": loads}


def python_lines(py):
    """The report's lines of the module's figures."""
    ld = py["loads"]
    return [
        f"- doubling_chain.edges() by Debian's python3, n = {EDGES_N} ({lines(EDGES_N)} edges): "
        f"{py['python']:.3f} s, {py['small_pages']:.3f} s without NumPy's huge pages; "
        f"the C++ call {py['cpp']:.3f} s",
        f"- the text of n = {BIG} loaded, one run each: NetworkX read_weighted_edgelist "
        f"{ld['networkx']:.1f} s, np.loadtxt {ld['loadtxt']:.1f} s, NumPy on the stripped "
        f"numbers {ld['stripped']:.1f} s; doubling_chain.edges() makes its arrays in "
        f"{ld['edges']:.3f} s",
    ]
