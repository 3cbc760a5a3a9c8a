"""edges(), part_of() and lines_of() against the seed tool's lines."""
import subprocess
import sys

import numpy as np
import pytest

import doubling_chain
from conftest import SECOND, jumps, made

LAST = 2147483647
# (second, n, part), at the bounds of each.
GRAPHS = [
    (SECOND, 0, None), (SECOND, 1, None), (SECOND, 2, None),
    (SECOND, 3, None), (SECOND, 1024, None), (SECOND, 1025, None),
    (0, 100, None), (4294967295, 100, None), (SECOND, 10, (1, 1)),
    (SECOND, 1025, (3, 7)), (SECOND, 1025, (7, 7)), (SECOND, 1024, (1, 2)),
    (SECOND, 5, (4, 9)), (SECOND, 5, (9, 9)), (SECOND, 3, (1, 5)),
    (SECOND, 10, (10, 10)),
    pytest.param(SECOND, LAST, (LAST - 1, LAST), marks=jumps),
    pytest.param(SECOND, LAST, (LAST, LAST), marks=jumps),
]


def lines(text):
    """The tool's lines as three columns of whole numbers."""
    rows = [line.split() for line in text.decode().splitlines()]
    return ([int(r[0][1:]) for r in rows], [int(r[1][1:]) for r in rows],
            [int(r[2]) for r in rows])


@pytest.mark.parametrize("second, n, part", GRAPHS)
def test_edges_are_the_tools_lines(second, n, part):
    source, target, weight = doubling_chain.edges(second, n, part)
    assert [source.tolist(), target.tolist(), weight.tolist()] == \
        list(lines(made(second, n, part)))
    assert len(source) == doubling_chain.lines_of(n, part)


@jumps
def test_the_largest_graphs_last_line():
    assert [a.tolist() for a in doubling_chain.edges(
        SECOND, LAST, (LAST - 1, LAST))] == [[LAST - 1], [LAST], [
            int(made(SECOND, LAST, (LAST - 1, LAST)).split()[2])]]


@pytest.mark.parametrize("n, k, p, first, last", [
    (10, 1, 1, 1, 10), (10, 2, 3, 4, 7), (10, 10, 10, 10, 10),
    (3, 1, 5, 1, 1), (0, 1, 1, 0, 0), (LAST, LAST, LAST, LAST, LAST)])
def test_part_of(n, k, p, first, last):
    part = doubling_chain.part_of(n, k, p)
    assert (part.n, part.k, part.p, part.first, part.last) == \
        (n, k, p, first, last)
    assert repr(part) == "Part(n=%d, k=%d, p=%d, first=%d, last=%d)" % (
        n, k, p, first, last)


def test_arrays_are_their_own():
    arrays = doubling_chain.edges(SECOND, 1000)
    assert [a.dtype for a in arrays] == [np.int32, np.int32, np.uint16]
    for a in arrays:
        assert a.base is None and a.flags.owndata
        assert a.flags.c_contiguous and a.flags.writeable


# The arrays are made in place: the peak of memory is theirs alone, not
# theirs and a copy's.
PEAK = """
import resource, doubling_chain
doubling_chain.edges(1, 10)
before = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss * 1024
made = sum(a.nbytes for a in doubling_chain.edges(1797595200, 2000000))
after = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss * 1024
print((after - before) / made)
"""


def test_no_copy_is_made():
    run = subprocess.run([sys.executable, "-c", PEAK], capture_output=True,
                         text=True, timeout=120)
    assert run.returncode == 0, run.stderr
    assert float(run.stdout) < 1.3


@pytest.mark.parametrize("n, part", [(100000, None), (100000, (2, 3)),
                                     pytest.param(LAST, (50000, 100000),
                                                  marks=jumps)])
def test_threads_make_the_same_arrays(n, part):
    one, four = (doubling_chain.edges(SECOND, n, part, threads)
                 for threads in (1, 4))
    assert all(np.array_equal(a, b) for a, b in zip(one, four))


# Threads past the CPUs are the CPUs, at the bounds of C's int and of
# 64 bits.
@pytest.mark.parametrize("threads", [2**31 - 1, 2**31, 2**63 - 1, 2**63])
def test_any_threads_are_the_cpus(threads):
    assert all(np.array_equal(a, b) for a, b in zip(
        doubling_chain.edges(SECOND, 1000, None, threads),
        doubling_chain.edges(SECOND, 1000)))


SECOND_WORDS = 'SECOND must be a whole number from 0 to 4294967295, not "%s"'
N_WORDS = 'N must be a whole number from 0 to 2147483647, not "%s"'
PART_WORDS = ('the part must be K/P with K from 1 to P and P from 1 to '
              '2147483647, not "%s"')
BAD = [
    ((-1, 10), SECOND_WORDS % -1), ((2**32, 10), SECOND_WORDS % 2**32),
    ((2**70, 10), SECOND_WORDS % 2**70), ((1, -1), N_WORDS % -1),
    ((1, 2**31), N_WORDS % 2**31), ((1, 10, (0, 2)), PART_WORDS % "0/2"),
    ((1, 10, (3, 2)), PART_WORDS % "3/2"), ((1, 10, (1, 0)), PART_WORDS % "1/0"),
    ((1, 10, (1, 2**31)), PART_WORDS % "1/2147483648"),
    ((1, 10, None, -1), "threads must be 0, one a CPU, or more, not -1"),
]


@pytest.mark.parametrize("args, words", BAD)
def test_bad_arguments_are_value_errors(args, words):
    with pytest.raises(ValueError) as raised:
        doubling_chain.edges(*args)
    assert str(raised.value) == words


@pytest.mark.parametrize("call", [
    lambda: doubling_chain.lines_of(-1), lambda: doubling_chain.part_of(10, 2, 1),
    lambda: doubling_chain.to_scipy(1, 10, (0, 1)),
    lambda: doubling_chain.check(b"", -1, 10),
    lambda: doubling_chain.blocks(1, 10, (1, 0)),
    lambda: doubling_chain.write(1, -1, "/dev/null"),
    lambda: doubling_chain.second_of(b"", threads=-1)])
def test_every_function_says_so(call):
    with pytest.raises(ValueError):
        call()


@pytest.mark.parametrize("args", [(1.5, 10), ("1", 10), (1, 10, 3),
                                  (1, 10, (1, 2, 3))])
def test_other_types_are_type_errors(args):
    with pytest.raises(TypeError):
        doubling_chain.edges(*args)


def test_numpy_integers_are_whole_numbers():
    assert doubling_chain.lines_of(np.int64(10), (np.int32(2), 3)) == 9
