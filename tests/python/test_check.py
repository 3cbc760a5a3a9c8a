"""check() and second_of() against the seed tool's verdicts and answers."""
import gzip
import os
import pathlib
import re

import pytest

import doubling_chain
from conftest import SECOND, made, tool

N = 1000
WHOLE = made(SECOND, N)
LINES = WHOLE.splitlines(keepends=True)


def weight_changed(line):
    lines = LINES[:]
    head, weight = lines[line - 1].rsplit(b" ", 1)
    lines[line - 1] = head + b" %d\n" % (int(weight) % 999 + 1)
    return b"".join(lines)


# (name, bytes, part, kind) against the graph of SECOND on N vertices.
INPUTS = [
    ("whole", WHOLE, None, "whole"),
    ("first weight changed", weight_changed(1), None, "differs"),
    ("a weight changed", weight_changed(4000), None, "differs"),
    ("last weight changed", weight_changed(len(LINES)), None, "differs"),
    ("cut short", b"".join(LINES[:-10]), None, "cut_short"),
    ("cut in a line", WHOLE[:-3], None, "cut_short"),
    ("a line more", WHOLE + b"v1 v2 5\n", None, "goes_on"),
    ("another count", made(SECOND, N - 1), None, "other_count"),
    ("compressed", gzip.compress(WHOLE, mtime=0), None, "not_an_edge_list"),
    ("empty", b"", None, "cut_short"),
    ("no edge list", b"hello\n", None, "not_an_edge_list"),
    ("a part", made(SECOND, N, (2, 3)), (2, 3), "whole"),
    ("the last part", made(SECOND, N, (3, 3)), (3, 3), "whole"),
    ("another part", made(SECOND, N, (3, 3)), (2, 3), "differs"),
    ("the whole for a part", WHOLE, (1, 3), "goes_on"),
    ("an empty part", b"", (N, N), "whole"),
]


def the_tools(path, part):
    """The tool's status and message on the file, listed for -c."""
    listed = "%d %d %s%s\n" % (SECOND, N, "%d/%d " % part if part else "",
                               path)
    with open(path + ".list", "w") as f:
        f.write(listed)
    run = tool("-c", path + ".list")
    said = "doubling-chain-seed: %s: " % path
    messages = [line[len(said):] for line in run.stderr.decode().splitlines()
                if line.startswith(said)]
    return run.returncode, (messages or [""])[0]


@pytest.mark.parametrize("name, graph, part, kind", INPUTS,
                         ids=[row[0] for row in INPUTS])
def test_a_verdict_is_the_tools(scratch, name, graph, part, kind):
    path = os.path.join(scratch, "graph.txt")
    with open(path, "wb") as f:
        f.write(graph)
    status, message = the_tools(path, part)
    for given in (path, pathlib.Path(path), graph, bytearray(graph)):
        v = doubling_chain.check(given, SECOND, N, part)
        assert (v.status, v.kind, v.message) == (status, kind, message)
        named = re.match(r"line ([0-9]+)", message)
        if named:
            assert v.line == int(named.group(1))
        if kind == "whole":
            assert v.line == doubling_chain.lines_of(N, part)
    assert repr(v) == "Verdict(status=%d, kind=%r, line=%d, message=%r)" % (
        status, kind, v.line, message)


def test_a_file_that_cannot_be_opened_is_a_runtime_error(scratch):
    missing = os.path.join(scratch, "missing.txt")
    with pytest.raises(RuntimeError, match=missing + ": No such file"):
        doubling_chain.check(missing, SECOND, N)
    with pytest.raises(RuntimeError, match="No such file"):
        doubling_chain.second_of(missing)


def test_a_folder_is_unreadable(scratch):
    v = doubling_chain.check(scratch, SECOND, N)
    assert (v.status, v.kind) == (2, "unreadable")


# The first four lines of 1797453424's graph, which 1797168269 draws too:
# the search, from a day after the file was written, meets one or the
# other first.
FOUR = b"".join(made(1797453424, 4).splitlines(keepends=True)[:4])
# (second, graph, the time it was written, the second told)
WRITTEN = [
    (SECOND, WHOLE, SECOND + 10, SECOND), (SECOND, made(SECOND, 4), SECOND,
                                           SECOND),
    (4294967295, made(4294967295, 100), 4294967295 - 86400, 4294967295),
    (1, made(1, 100), 0, 1), (12345, made(12345, N), 10000, 12345),
    (1797453424, FOUR, 1797453424 - 86000, 1797453424),
    (1797453424, FOUR, 1797453424 - 86400, 1797453424),
    (1797453424, FOUR, 1797453424 - 86401, 1797168269),
    (1797453424, FOUR, 1797453424 - 87000, 1797168269),
]


@pytest.mark.parametrize("second, graph, written, told", WRITTEN,
                         ids=["%d-at-%d" % (r[0], r[2]) for r in WRITTEN])
def test_second_of_a_file_is_the_tools(scratch, second, graph, written, told):
    path = os.path.join(scratch, "graph.txt")
    with open(path, "wb") as f:
        f.write(graph)
    os.utime(path, (written, written))
    run = tool(path)
    tools = re.search(rb"^([0-9]+) |of second ([0-9]+)",
                      run.stdout + run.stderr)
    assert doubling_chain.second_of(path) == int(tools[1] or tools[2]) \
        == told


@pytest.mark.parametrize("graph, words", [
    (b"hello\n", "not"), (made(SECOND, 3), "too few lines"), (b"", "empty")],
    ids=["no edge list", "three lines", "empty"])
def test_second_of_no_graph_is_a_runtime_error(graph, words):
    with pytest.raises(RuntimeError, match=words):
        doubling_chain.second_of(graph)
