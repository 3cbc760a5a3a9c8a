"""The graphs the seed tool is measured on, each a file in a scratch folder:
one written by the generator now, one of a fixed second made by --make with
the file time of its copy, one with a line's weight altered, and a
descriptor read in part, as a shell's read leaves standard input."""
import os
import shutil
import subprocess

from common import GEN, SECOND, SEED


def generated(tmp, name, n):
    """The graph on n vertices that the generator writes now."""
    path = os.path.join(tmp, name)
    with open(path, "wb") as f:
        subprocess.run([GEN, str(n)], stdout=f, check=True)
    return path


def fixed_graph(tmp, name, n, env=None, second=SECOND, mtime=None, before=b""):
    """The graph of second on n vertices by --make, after the bytes before,
    with a file time 3 s on, or the one given."""
    path = os.path.join(tmp, name)
    with open(path, "wb") as f:
        f.write(before)
        f.flush()
        subprocess.run([SEED, "--make", str(second), str(n)], stdout=f, check=True, env=env)
    t = second + 3 if mtime is None else mtime
    os.utime(path, (t, t))
    return path


def altered(tmp, name, source, line):
    """A copy of the graph source with the weight of its line (from 1)
    changed to another."""
    path = os.path.join(tmp, name)
    with open(source) as f, open(path, "w") as g:
        for _ in range(line - 1):
            g.write(f.readline())
        v, w, weight = f.readline().split()
        g.write(f"{v} {w} {int(weight) % 999 + 1}\n")
        shutil.copyfileobj(f, g)
    return path


def line_read(path):
    """A descriptor of the file with its first line read, as a shell's read
    leaves standard input."""
    fd = os.open(path, os.O_RDONLY)
    while os.read(fd, 1) not in (b"\n", b""):
        pass
    return fd
