"""The library's manual page names every function of the module with its
arguments and their defaults, as the module takes them."""
import os
import re
import shutil
import subprocess

import pytest

import doubling_chain


def python_section():
    """The page's PYTHON section, rendered wide enough to hold each call
    on a line."""
    page = os.path.join(os.environ["BUILD_DIR"], "man", "doubling-chain.3")
    text = subprocess.run(["man", "-l", page], capture_output=True, text=True,
                          env={**os.environ, "MANWIDTH": "200"},
                          check=True).stdout
    return text[text.index("\nPYTHON\n"):text.index("\nEXAMPLES\n")]


def called(name):
    """name(a, b=default, ...), from the signature pybind11 writes first
    in the function's docstring."""
    first = getattr(doubling_chain, name).__doc__.splitlines()[0]
    args = re.findall(r"(\w+): \w+(?: = ([^,)]+))?", first)
    return "%s(%s)" % (name, ", ".join(
        a + ("=" + d.replace("'", '"') if d else "") for a, d in args))


@pytest.mark.skipif(shutil.which("man") is None, reason="man is not installed")
def test_every_function_is_on_the_page():
    section = python_section()
    functions = [name for name, f in vars(doubling_chain).items()
                 if not name.startswith("_") and callable(f)
                 and not isinstance(f, type)]
    assert "edges" in functions
    for name in functions:
        assert called(name) in section
