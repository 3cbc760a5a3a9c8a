"""blocks() and write() against the bytes of `doubling-chain-seed --make`."""
import io
import os
import pathlib
import subprocess
import sys
import time

import pytest

import doubling_chain
from conftest import SECOND, jumps, made, tool

LAST = 2147483647
GRAPHS = [(SECOND, 0, None), (SECOND, 1, None), (SECOND, 3, None),
          (SECOND, 1025, None), (4294967295, 1024, (2, 3)),
          (SECOND, 5, (9, 9)),
          pytest.param(SECOND, LAST, (LAST - 1, LAST), marks=jumps),
          (SECOND, 200000, None), (SECOND, 200000, (3, 4))]


@pytest.mark.parametrize("second, n, part", GRAPHS)
def test_blocks_are_the_tools_bytes(second, n, part):
    assert b"".join(doubling_chain.blocks(second, n, part)) == \
        made(second, n, part)


@pytest.mark.parametrize("second, n, part", GRAPHS)
@pytest.mark.parametrize("to", ["file object", "str", "PathLike"])
def test_write_is_the_tools_bytes(scratch, second, n, part, to):
    path = os.path.join(scratch, "graph.txt")
    with open(path, "wb") as f:
        f.write(b"what was there before, and longer than a short graph\n")
    if to == "file object":
        with open(path, "wb") as f:
            doubling_chain.write(second, n, f, part)
    else:
        doubling_chain.write(second, n,
                             path if to == "str" else pathlib.Path(path),
                             part)
    with open(path, "rb") as f:
        assert f.read() == made(second, n, part)


FORMATS = ["text", "wel", "wel0", "bin", "mtx", "dimacs", "metis"]


@pytest.mark.parametrize("second, n, part", [
    (SECOND, 0, None), (SECOND, 1, None), (SECOND, 1025, None),
    (SECOND, 1025, (1, 3)), (SECOND, 1025, (3, 3)), (SECOND, 5, (9, 9))])
@pytest.mark.parametrize("format", FORMATS)
def test_each_format_is_the_tools(scratch, second, n, part, format):
    path = os.path.join(scratch, "graph")
    doubling_chain.write(second, n, path, part, format)
    with open(path, "rb") as f:
        assert f.read() == made(second, n, part, format) == b"".join(
            doubling_chain.blocks(second, n, part, format))


def test_another_format_is_refused_in_the_tools_words():
    said = tool("--make", SECOND, 10, "--format", "xml").stderr.decode()
    for call in (doubling_chain.blocks, doubling_chain.write):
        args = (SECOND, 10) + (("/dev/null",) if call is doubling_chain.write
                               else ())
        with pytest.raises(ValueError) as raised:
            call(*args, format="xml")
        assert "doubling-chain-seed: --%s\n" % raised.value == said


def test_a_blocks_iterator_ends_and_stays_ended():
    it = doubling_chain.blocks(SECOND, 4)
    assert next(it) == b"v1 v2 79\nv1 v3 230\nv2 v3 432\nv2 v4 673\nv3 v4 17\n"
    for _ in range(2):
        with pytest.raises(StopIteration):
            next(it)


# The largest graph takes hours: an iterator dropped, its making ends at
# once, and its threads with it.
DROPPED = """
import os, doubling_chain
threads = lambda: len(os.listdir("/proc/self/task"))
before = threads()
for _ in range(20):
    it = doubling_chain.blocks(1797595200, 2147483647)
    assert len(next(it)) > 0
    del it
print(threads() - before)
"""


def test_a_dropped_iterator_stops_the_making():
    started = time.monotonic()
    run = subprocess.run([sys.executable, "-c", DROPPED], capture_output=True,
                         text=True, timeout=60)
    assert run.returncode == 0, run.stderr
    assert run.stdout == "0\n"
    assert time.monotonic() - started < 10


class Takes(io.RawIOBase):
    """A raw file object that takes at most `most` bytes a write, and says
    how many, or takes them all and says `most`, None or True."""

    def __init__(self, most):
        self.most, self.got = most, bytearray()

    def writable(self):
        return True

    def write(self, b):
        if self.most in (None, True):
            self.got += b
            return self.most
        self.got += bytes(b)[:self.most]
        return min(len(b), self.most)


@pytest.mark.parametrize("most", [1000, None, True])
def test_a_raw_file_object_gets_every_byte(most):
    f = Takes(most)
    doubling_chain.write(SECOND, 1025, f)
    assert f.got == made(SECOND, 1025)


# What a write() says it took of a block of `size` bytes: none, fewer than
# none, or one more than it was given.
@pytest.mark.parametrize("took", [lambda size: 0, lambda size: -1,
                                  lambda size: size + 1],
                         ids=["none", "fewer than none", "one more"])
def test_a_file_object_that_takes_none_or_says_more_fails(took):
    class Odd(io.RawIOBase):
        def write(self, b):
            self.said = (took(len(b)), len(b))
            return self.said[0]

    f = Odd()
    with pytest.raises(OSError) as raised:
        doubling_chain.write(SECOND, 100000, f)
    assert str(raised.value) == \
        "the file object's write() returned %d for %d bytes" % f.said


def test_a_failed_write_is_the_file_objects_error():
    class Full(io.RawIOBase):
        def write(self, b):
            raise OSError(28, "No space left on device")

    with pytest.raises(OSError, match="No space left"):
        doubling_chain.write(SECOND, 100000, Full())


@pytest.mark.parametrize("path, error", [
    ("/dev/full", "No space left on device"),
    ("/nonexistent/graph.txt", "No such file or directory")])
def test_a_failed_write_to_a_path_is_an_oserror(path, error):
    with pytest.raises(OSError) as raised:
        doubling_chain.write(SECOND, 100000, path)
    assert raised.value.strerror == error and raised.value.filename == path


def test_a_text_file_is_refused():
    with pytest.raises(TypeError):
        doubling_chain.write(SECOND, 10, io.StringIO())
    with pytest.raises(TypeError):
        doubling_chain.write(SECOND, 10, 3)
