"""second_of() of a graph no second wrote: a search of all 2^32 seeds."""
import os

import doubling_chain
from conftest import SECOND, made, tool


def test_no_second_wrote_it(scratch):
    lines = made(SECOND, 1000).splitlines(keepends=True)
    head, weight = lines[0].rsplit(b" ", 1)
    path = os.path.join(scratch, "graph.txt")
    with open(path, "wb") as f:
        f.write(head + b" %d\n" % (int(weight) % 999 + 1))
        f.writelines(lines[1:])
    run = tool(path)
    assert run.returncode == 1 and b"no second from 0 to 4294967295" \
        in run.stderr
    assert doubling_chain.second_of(path) is None
