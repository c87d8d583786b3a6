#!/usr/bin/env python3
"""Points every unit at the areas of the message table it uses.

    resstr_includes.py [--check] [source tree]

Payroll's message table is one file per area (src/core/Tessaly.ResStr/
Payroll.ResStr.<area>.inc) behind one header each; Payroll.ResStr.h includes
every area, for what needs all of it. This rewrites each source and header of
src/ and bench/ that includes a header of the table so that it includes exactly
the areas whose names (rc_, hc_, mc_) it uses, in the place of the first one it
included, and drops the include when it uses none. Run it after moving a
message to another area, after a unit starts or stops using one, and after
merging work that includes Payroll.ResStr.h. With --check it changes nothing
and lists the units whose includes differ (exit status 1 when any does).
A unit that uses a name without including any header of the table is listed
too: it compiles only through the unity batch it falls in.
"""
import os
import re
import sys

TABLE = os.path.join("src", "core", "Tessaly.ResStr")
AGGREGATE = "Payroll.ResStr.h"
ENTRY = re.compile(r"^TESSALY_RESSTR\((\w+),", re.M)
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"(Payroll\.ResStr(?:\.\w+)?\.h)"[ \t]*\n', re.M)
NAME = re.compile(r"\b(?:rc|hc|mc)_\w+")
# Comments and literals name no message.
NOISE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', re.S)


def read_areas(root):
    area_of = {}
    folder = os.path.join(root, TABLE)
    for n in sorted(os.listdir(folder)):
        m = re.fullmatch(r"Payroll\.ResStr\.(\w+)\.inc", n)
        if not m:
            continue
        for name in ENTRY.findall(open(os.path.join(folder, n), encoding="utf-8").read()):
            area_of[name] = m.group(1)
    return area_of


def framework_names(root):
    # Names a framework table declares too (its "Delete is not allowed"): a
    # unit including only the framework's table means that one.
    names = set()
    for folder, _, files in os.walk(os.path.join(root, "framework")):
        for n in files:
            if n.endswith(".ResStr.inc"):
                names.update(ENTRY.findall(open(os.path.join(folder, n), encoding="utf-8").read()))
    return names


def rewrite(text, area_of, shared):
    """The text with the table's includes it needs, and whether it uses the table at all."""
    names = set(NAME.findall(NOISE.sub(" ", text)))
    used = {area_of[n] for n in names if n in area_of}
    includes = list(INCLUDE.finditer(text))
    if not includes:
        return text, any(n in area_of and n not in shared for n in names)
    wanted = "".join(f'#include "Payroll.ResStr.{a}.h"\n' for a in sorted(used))
    first = includes[0].start()
    out = INCLUDE.sub("", text)
    out = out[:first] + wanted + out[first:]
    # An include block left empty takes one of the blank lines around it along.
    if not wanted and out[first - 2:first + 1] == "\n\n\n":
        out = out[:first] + out[first + 1:]
    return out, True


def main():
    args = [a for a in sys.argv[1:] if a != "--check"]
    check = "--check" in sys.argv[1:]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    area_of = read_areas(root)
    shared = framework_names(root)
    differ, bare = [], []
    for top in ("src", "bench"):
        for folder, _, names in os.walk(os.path.join(root, top)):
            rel_folder = os.path.relpath(folder, root)
            if rel_folder == TABLE or rel_folder.startswith(TABLE + os.sep):
                continue
            for n in sorted(names):
                if not n.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(folder, n)
                text = open(path, encoding="utf-8").read()
                new, uses = rewrite(text, area_of, shared)
                rel = os.path.relpath(path, root)
                if uses and not INCLUDE.search(text):
                    bare.append(rel)
                if new != text:
                    differ.append(rel)
                    if not check:
                        with open(path, "w", encoding="utf-8") as f:
                            f.write(new)
    for rel in bare:
        print(f"{rel} uses the message table without including an area of it")
    for rel in differ:
        print(f"{rel}: {'includes other areas than it uses' if check else 'rewritten'}")
    return 1 if check and (differ or bare) else 0


if __name__ == "__main__":
    sys.exit(main())
