"""Ctrl-C stops every long call with KeyboardInterrupt, at once."""
import os
import signal
import subprocess
import sys
import time

import pytest

from conftest import SECOND, TOOL, made

BIG = 100_000_000
LAST = 2147483647
# A graph of SECOND with its first weight changed, which no second draws:
# one thread searches all 2^32 seeds for minutes.
LINES = made(SECOND, 1000).splitlines(keepends=True)
NO_SECONDS = b"v1 v2 %d\n" % (int(LINES[0].split()[2]) % 999 + 1) + \
    b"".join(LINES[1:])
CALLS = {
    # One thread, which fills the arrays at a pace that leaves memory be.
    "edges": "edges(%d, %d, threads=1)" % (SECOND, BIG),
    "blocks": "for b in doubling_chain.blocks(%d, %d, threads=1): pass" % (
        SECOND, BIG),
    # To /dev/null, all CPUs make the text of BIG within a second.
    "write to a path": "write(%d, %d, '/dev/null')" % (SECOND, LAST),
    "write to a file object": "write(%d, %d, open('/dev/null', 'wb'))" % (
        SECOND, LAST),
    "check": "check('/dev/stdin', %d, %d)" % (SECOND, BIG),
    "second_of": "second_of('no-seconds.txt', threads=1)",
}


@pytest.mark.parametrize("name", CALLS)
def test_ctrl_c_stops_the_call(scratch, name):
    call = CALLS[name]
    script = "import doubling_chain\n" + (
        call if call.startswith("for") else "doubling_chain." + call)
    with open(os.path.join(scratch, "no-seconds.txt"), "wb") as f:
        f.write(NO_SECONDS)
    maker = subprocess.Popen([TOOL, "--make", str(SECOND), str(BIG)],
                             stdout=subprocess.PIPE) if name == "check" \
        else None
    run = subprocess.Popen([sys.executable, "-c", script], cwd=scratch,
                           stdin=maker.stdout if maker else None,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if maker:
        maker.stdout.close()
    try:
        time.sleep(1.5)
        assert run.poll() is None, run.stderr.read()
        run.send_signal(signal.SIGINT)
        sent = time.monotonic()
        try:
            err = run.communicate(timeout=10)[1].decode()
        except subprocess.TimeoutExpired:
            pytest.fail("it ran on for 10 s after SIGINT")
        assert time.monotonic() - sent < 5
        # As Python ends on a KeyboardInterrupt of its own: by SIGINT.
        assert run.returncode == -signal.SIGINT, err
        assert err.startswith("Traceback") and \
            err.splitlines()[-1] == "KeyboardInterrupt", err
    finally:
        for p in (run, maker):
            if p:
                p.kill()
                p.wait()
