"""Print the folder where this python3 finds a module installed under PREFIX.

Usage: python3 site-folder.py PREFIX

For Python's user base (~/.local), the user's site folder; for a prefix
that site.py searches (Debian: /usr, /usr/local), its folder there; for
another, the folder of the posix_prefix scheme, for PYTHONPATH.
"""
import os
import site
import sys
import sysconfig

prefix = sys.argv[1]
real = os.path.realpath(prefix)
if real == os.path.realpath(site.getuserbase()):
    print(site.getusersitepackages())
    sys.exit()
for folder in site.getsitepackages():
    inside = os.path.relpath(os.path.realpath(folder), real)
    if inside.split(os.sep)[0] in ("lib", "lib64"):
        print(os.path.join(prefix, inside))
        sys.exit()
print(sysconfig.get_path("platlib", "posix_prefix",
                         {"base": prefix, "platbase": prefix}))
