"""The install puts the module where Debian's python3 finds it."""
import os
import subprocess
import sys

import pytest

import doubling_chain

CMAKE = os.environ["CMAKE_COMMAND"]
BUILD = os.environ["BUILD_DIR"]
NAME = os.path.basename(doubling_chain.__file__)
VERSION = "%d.%d" % sys.version_info[:2]


def python(home, code):
    """What this python3 prints, as a user whose home is home runs it."""
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("PYTHON")}
    run = subprocess.run([sys.executable, "-c", code], capture_output=True,
                         text=True, env=dict(env, HOME=home), cwd=home,
                         timeout=60)
    assert run.returncode == 0, run.stderr
    return run.stdout


# (prefix, the folder it lands in), a user's home for ~.
PLACES = [("~/.local", "~/.local/lib/python%s/site-packages" % VERSION),
          ("/usr", "/usr/lib/python3/dist-packages"),
          ("/usr/local", "/usr/local/lib/python%s/dist-packages" % VERSION)]


@pytest.mark.parametrize("prefix, folder", PLACES)
def test_installed_where_python_finds_it(scratch, prefix, folder):
    home = os.path.join(scratch, "home")
    os.mkdir(home)
    # The system's folders through DESTDIR, the user's for real.
    root = "" if prefix.startswith("~") else os.path.join(scratch, "root")
    prefix, folder = (p.replace("~", home) for p in (prefix, folder))
    run = subprocess.run(
        [CMAKE, "--install", BUILD, "--component", "python", "--prefix",
         prefix], capture_output=True, text=True, timeout=120,
        env=dict(os.environ, HOME=home, DESTDIR=root))
    assert run.returncode == 0, run.stderr
    placed = os.path.join(folder, NAME)
    # Listed as CMake lists it, without DESTDIR, and alone.
    with open(os.path.join(BUILD, "install_manifest_python.txt")) as f:
        assert f.read().splitlines() == [placed]
    made = [os.path.join(d, f) for d, _, files in os.walk(root or home)
            for f in files]
    assert made == [root + placed]
    if root:
        assert folder in python(home, "import sys; print(sys.path)")
    else:
        assert python(home, "import doubling_chain as d\n"
                      "print(d.__file__, d.lines_of(10))") == placed + " 25\n"
