"""to_scipy() and to_networkx() against edges()."""
import subprocess
import sys

import numpy as np
import pytest

import doubling_chain
from conftest import SECOND

GRAPHS = [(SECOND, 0, None), (SECOND, 1, None), (SECOND, 2, None),
          (SECOND, 1025, None), (4294967295, 1000, (2, 3)),
          (SECOND, 5, (9, 9))]


@pytest.mark.parametrize("second, n, part", GRAPHS)
def test_to_scipy(second, n, part):
    source, target, weight = doubling_chain.edges(second, n, part)
    a = doubling_chain.to_scipy(second, n, part)
    assert type(a).__name__ == "csr_array" and a.shape == (n, n)
    assert a.nnz == 2 * len(source) and (a != a.T).nnz == 0
    assert a.sum() == 2 * int(weight.sum())
    assert np.array_equal(a.toarray()[source - 1, target - 1], weight)


@pytest.mark.parametrize("second, n", [(SECOND, 0), (SECOND, 1), (SECOND, 2),
                                       (SECOND, 1025)])
def test_to_networkx(second, n):
    source, target, weight = doubling_chain.edges(second, n)
    g = doubling_chain.to_networkx(second, n)
    assert not g.is_directed() and sorted(g.nodes) == list(range(1, n + 1))
    assert g.number_of_edges() == len(source)
    assert [g[s][t]["weight"] for s, t in zip(source.tolist(),
                                               target.tolist())] == \
        weight.tolist()
    assert all(type(w) is int for _, _, w in g.edges(data="weight"))
    assert g.size(weight="weight") == int(weight.sum())


def without(*packages, then):
    """What a python3 that cannot import the packages prints of `then`."""
    blocked = "".join("sys.modules[%r] = None\n" % p for p in packages)
    run = subprocess.run([sys.executable, "-c", "import sys\n" + blocked +
                          "import doubling_chain\n" + then],
                         capture_output=True, text=True, timeout=60)
    return run.returncode, run.stdout, run.stderr


def test_the_module_needs_none_of_them():
    assert without("numpy", "scipy", "networkx",
                   then="print(doubling_chain.lines_of(10))")[:2] == (0, "25\n")


@pytest.mark.parametrize("call, package, debian", [
    ("to_scipy(1, 10)", "scipy.sparse", "python3-scipy"),
    ("to_networkx(1, 10)", "networkx", "python3-networkx")])
def test_a_missing_package_is_named(call, package, debian):
    status, _, err = without(package.split(".")[0], then="doubling_chain." + call)
    assert status == 1
    assert "ImportError: %s() needs %s (Debian: apt-get install %s)" % (
        call.split("(")[0], package, debian) in err
