"""What the module's tests share: the seed tool, scratch folders, graphs."""
import os
import subprocess
import tempfile

import pytest

SECOND = 1797595200
TOOL = os.environ["DOUBLING_CHAIN_SEED"]
# Built without the model of rand(), a part draws every value before its
# first line, and the search tries the seeds one by one.
MODEL = os.environ.get("SEED_MODEL") == "1"
jumps = pytest.mark.skipif(not MODEL,
                           reason="built without the model, which jumps there")


def tool(*args, timeout=120):
    """The seed tool's run: its standard output and error, and status."""
    return subprocess.run([TOOL, *map(str, args)], capture_output=True,
                          timeout=timeout)


def made(second, n, part=None, format=None):
    """The bytes that `doubling-chain-seed --make` writes."""
    extra = ["--part", "%d/%d" % part] if part else []
    extra += ["--format", format] if format else []
    run = tool("--make", second, n, *extra)
    assert run.returncode == 0, run.stderr
    return run.stdout


@pytest.fixture
def scratch():
    with tempfile.TemporaryDirectory() as folder:
        yield folder
