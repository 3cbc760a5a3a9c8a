"""The probes: each runs a command and returns one figure of it, and fails
the run, naming the command, when the command fails. Instructions are
counted by valgrind's callgrind and system calls by strace -c: both repeat
from run to run. Wall seconds are of one run, by the clock; peak RSS is the
program's own high-water mark, taken by bench-rss."""
import os
import re
import statistics
import subprocess
import time

from common import RSS, checked, die

# A row of strace -c's table: % time, seconds, usecs/call, calls, [errors,]
# then the call's name.
STRACE_ROW = r"^\s*[\d.]+\s+[\d.]+\s+\d+\s+(\d+)(\s+\d+)?\s+"


def instructions(cmd, env=None, limit=None, cpu=None, pipe_from=None, stdin=None,
                 out=os.devnull, status=0):
    """Instructions of the process started as cmd, not of any it forks, held
    to the one CPU given, if any, and reading the file pipe_from through a
    pipe from cat, if given, or else the descriptor stdin, writing to the
    file out, and ending with the status given; None if it runs past limit
    seconds."""
    held = ["taskset", "-c", cpu] if cpu else []
    cat = subprocess.Popen(["cat", pipe_from], stdout=subprocess.PIPE) if pipe_from else None
    with open(out, "wb") as to:
        p = subprocess.Popen(held + ["valgrind", "--tool=callgrind",
                                     "--callgrind-out-file=/dev/null"] + cmd,
                             stdin=cat.stdout if cat else stdin, stdout=to,
                             stderr=subprocess.PIPE, text=True, env=env)
    if cat:
        cat.stdout.close()
    try:
        err = p.communicate(timeout=limit)[1]
    except subprocess.TimeoutExpired:
        p.kill()
        p.communicate()
        return None
    if p.returncode != status:
        die(f"{' '.join(cmd)} gave status {p.returncode}, not {status}")
    m = re.search(rf"^=={p.pid}== Collected : (\d+)$", err, re.M)
    if not m:
        die(f"no instruction count in callgrind's output for {' '.join(cmd)}")
    return int(m.group(1))


def calls(strace, name, cmd, status=0, env=None):
    """The counts in the rows of the calls matching the pattern name in the
    table that strace (a command and its options) prints of one run of cmd
    into /dev/null, which ends with the status given, and all it said."""
    cmd = strace + cmd
    r = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                       env=env)
    if r.returncode != status:
        die(f"{' '.join(cmd)} gave status {r.returncode}, not {status}")
    rows = re.finditer(rf"{STRACE_ROW}{name}$", r.stderr, re.M)
    return [int(row.group(1)) for row in rows], r.stderr


def writes(cmd):
    """write(2) calls of one run of cmd into /dev/null, as strace -c counts them."""
    counts, said = calls(["strace", "-c", "-e", "trace=write"], "write", cmd)
    if counts:
        return counts[0]
    # strace -c prints no table at all when the call never happened.
    if said == "":
        return 0
    die(f"cannot read the write count in strace's output:\n{said}")


def threads(cmd, status=0, env=None):
    """Threads that one run of cmd starts, as strace -f counts its clone calls."""
    return sum(calls(["strace", "-f", "-c", "-e", "trace=clone,clone3"], "clone3?", cmd,
                     status, env)[0])


def reads(cmd, call, status=0):
    """Calls of read(2), pread64(2) or lseek(2), the one named, that one run
    of cmd and its threads make, as strace -f counts them."""
    return sum(calls(["strace", "-f", "-c", "-e", f"trace={call}"], call, cmd, status)[0])


def peak_rss(cmd, cpus=None):
    """Wall seconds and peak RSS (KiB) of one run of cmd into /dev/null, held
    to the CPUs given, if any."""
    cmd = [RSS] + cmd
    held = (lambda: os.sched_setaffinity(0, cpus)) if cpus else None
    with open(os.devnull, "wb") as null:
        t = time.perf_counter()
        r = subprocess.run(cmd, stdout=null, stderr=subprocess.PIPE, text=True,
                           preexec_fn=held)
        t = time.perf_counter() - t
    if r.returncode != 0 or not re.fullmatch(r"\d+\n", r.stderr):
        die(f"{' '.join(cmd)} failed (status {r.returncode}): {r.stderr.strip()}")
    return t, int(r.stderr)


def held_rss(cmd, delay, cpus=None):
    """Peak RSS (KiB) of one run of cmd into a pipe whose reader waits delay
    seconds before it reads it all, held to the CPUs given, if any."""
    reader = subprocess.Popen(["sh", "-c", f"sleep {delay}; cat > /dev/null"],
                              stdin=subprocess.PIPE)
    held = (lambda: os.sched_setaffinity(0, cpus)) if cpus else None
    r = subprocess.run([RSS] + cmd, stdout=reader.stdin, stderr=subprocess.PIPE, text=True,
                       preexec_fn=held)
    reader.stdin.close()
    reader.wait()
    if r.returncode != 0 or not re.fullmatch(r"\d+\n", r.stderr):
        die(f"{' '.join(cmd)} failed (status {r.returncode}): {r.stderr.strip()}")
    return int(r.stderr)


def piped(prog, n, consumer):
    """Wall seconds of prog n | consumer > /dev/null, both checked (n may be
    any one argument)."""
    with open(os.devnull, "wb") as null:
        t = time.perf_counter()
        p = subprocess.Popen([prog, str(n)], stdout=subprocess.PIPE)
        c = subprocess.Popen(consumer, stdin=p.stdout, stdout=null)
        p.stdout.close()
        c.wait()
        p.wait()
        t = time.perf_counter() - t
    checked(p, [prog, str(n)])
    checked(c, consumer)
    return t


def timed(cmd):
    """Wall seconds and status; what it says on stderr is not wanted."""
    with open(os.devnull, "wb") as null:
        t = time.perf_counter()
        r = subprocess.run(cmd, stdout=null, stderr=null)
        t = time.perf_counter() - t
    return t, r.returncode


def timed_ok(cmd, status=0):
    """Wall seconds of a run of cmd that must end with the status given."""
    t, rc = timed(cmd)
    if rc != status:
        die(f"{' '.join(cmd)} gave status {rc}, not {status}")
    return t


def size(prog, n):
    """Bytes that prog n writes."""
    p = subprocess.Popen([prog, str(n)], stdout=subprocess.PIPE)
    total = 0
    while chunk := p.stdout.read(1 << 20):
        total += len(chunk)
    p.wait()
    checked(p, [prog, str(n)])
    return total


def in_turns(runs, runners):
    """The median of each runner's wall seconds (a name: a function that
    runs once and returns them), all run runs times in turns."""
    t = {name: [] for name in runners}
    for _ in range(runs):
        for name, run in runners.items():
            t[name].append(run())
    return {name: statistics.median(v) for name, v in t.items()}
