"""Ctrl-C stops every long call with KeyboardInterrupt, at once, and other
threads run while it works."""
import os
import signal
import subprocess
import sys
import threading
import time

import pytest

import doubling_chain
from conftest import MODEL, SECOND, TOOL, made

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


def ticks_during(call):
    """The ticks of 20 ms that this thread counts while another makes the
    call: one at most, where the call holds the GIL, for this thread then
    waits for the call's end."""
    worker = threading.Thread(target=call)
    worker.start()
    ticks = 0
    time.sleep(0.05)
    while worker.is_alive():
        time.sleep(0.02)
        ticks += 1
    worker.join()
    return ticks


def searched_far(scratch):
    """A file whose search, from a day after its time down, goes through
    2^29 seeds before its second's, or 2^21 where the C library tries them
    one by one."""
    path = os.path.join(scratch, "far.txt")
    with open(path, "wb") as f:
        f.write(made(SECOND, 1000))
    far = SECOND - 86400 + (2**29 if MODEL else 2**21)
    os.utime(path, (far, far))
    return path


def piped(scratch):
    """The tool's run whose graph comes through a pipe."""
    return subprocess.Popen([TOOL, "--make", str(SECOND), "2000000"],
                            stdout=subprocess.PIPE)


def check_piped(maker):
    with maker:
        return doubling_chain.check("/dev/fd/%d" % maker.stdout.fileno(),
                                    SECOND, 2000000, threads=1)


# Each a quarter of a second or more on one thread, of what is made for it
# first: some ticks, however fast the machine.
LONG = {
    "edges": (lambda scratch: None, lambda _: doubling_chain.edges(
        SECOND, 2000000, threads=1)),
    "write": (lambda scratch: None, lambda _: doubling_chain.write(
        SECOND, 6000000, "/dev/null", threads=1)),
    "check": (piped, check_piped),
    "second_of": (searched_far, lambda path: doubling_chain.second_of(
        path, threads=1)),
}


@pytest.mark.parametrize("name", LONG)
def test_the_gil_is_released(scratch, name):
    prepare, call = LONG[name]
    given = prepare(scratch)
    assert ticks_during(lambda: call(given)) >= 4
