#!/usr/bin/env python3
"""Points every file at the headers by concern it uses.

    concern_includes.py [--check] [source tree]

Two families of headers are split by concern, so that a change to one part
rebuilds only the files that use it:
  - Payroll's message table, one header per area (Payroll.ResStr.<area>.h over
    Payroll.ResStr.<area>.inc); Payroll.ResStr.h includes every area, for the
    table's own source and test.
  - the payroll transaction business-object interfaces, one header per concern
    (Payroll.Trans.BO.Intf.<concern>.h, written by generate.py); the single
    Payroll.Trans.BO.Intf.h they replace is gone.
For each source and header of src/ and bench/ (the family's own folder aside):
a file that includes headers of a family includes, in their place, exactly the
ones whose names it uses (none: the include goes); a file that includes none
but uses names its other includes no longer bring gets the headers it lacks.
A name the file only declares ahead (class IBO_X;) is not a use.
Run it after moving a message or an interface to another part, and after
merging work that includes the whole table or the old interface header. With
--check it changes nothing and lists the files that differ (exit status 1).
"""
import os
import re
import sys

NAME = re.compile(r"\b[A-Za-z_]\w*")
# Comments and literals name nothing.
NOISE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', re.S)
INCLUDE_LINE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"[^\n]*\n', re.M)


class Family:
    def __init__(self, folder, header, names_of, replaced, skip_names=()):
        self.folder = folder          # where the headers live; its files are left alone
        self.header = re.compile(header)  # a header of the family, group(1) the part
        self.names_of = names_of      # text of a part's header -> names it declares
        self.replaced = set(replaced)  # headers of the family whose includers are rewritten
        self.skip_names = set(skip_names)

    def load(self, root):
        self.parts = {}
        folder = os.path.join(root, self.folder)
        for n in sorted(os.listdir(folder)):
            if self.header.fullmatch(n):
                self.parts[n] = self.names_of(folder, n)
        self.part_of = {}
        for h, names in self.parts.items():
            for name in names:
                self.part_of.setdefault(name, h)

    def owns(self, name):
        return name in self.parts or name in self.replaced


def resstr_names(folder, header):
    inc = header[:-2] + ".inc"
    return re.findall(r"^TESSALY_RESSTR\((\w+),", open(os.path.join(folder, inc), encoding="utf-8").read(), re.M)


def intf_names(folder, header):
    text = open(os.path.join(folder, header), encoding="utf-8").read()
    return re.findall(r"^class (\w+)\b", text, re.M) + re.findall(r"^using (\w+) =", text, re.M)


def framework_resstr_names(root):
    # Names a framework table declares too ("Delete is not allowed"): a file
    # that includes only the framework's table means that one.
    names = set()
    for folder, _, files in os.walk(os.path.join(root, "framework")):
        for n in files:
            if n.endswith(".ResStr.inc"):
                names.update(re.findall(r"^TESSALY_RESSTR\((\w+),", open(os.path.join(folder, n), encoding="utf-8").read(), re.M))
    return names


def families(root):
    return [
        Family(os.path.join("src", "core", "Tessaly.ResStr"), r"Payroll\.ResStr\.(\w+)\.h", resstr_names,
               ["Payroll.ResStr.h"], framework_resstr_names(root)),
        Family(os.path.join("src", "core", "Tessaly.PayrollBO"), r"Payroll\.Trans\.BO\.Intf\.(\w+)\.h", intf_names,
               ["Payroll.Trans.BO.Intf.h"]),
    ]


class Tree:
    def __init__(self, root):
        self.root = root
        self.by_name = {}
        self.text = {}
        for top in ("framework", "src", "bench"):
            for folder, _, names in os.walk(os.path.join(root, top)):
                for n in names:
                    if n.endswith((".h", ".cpp", ".inc")):
                        rel = os.path.relpath(os.path.join(folder, n), root)
                        self.by_name.setdefault(n, []).append(rel)
                        self.text[rel] = None

    def read(self, rel):
        if self.text.get(rel) is None:
            self.text[rel] = open(os.path.join(self.root, rel), encoding="utf-8").read()
        return self.text[rel]

    def resolve(self, rel, name):
        found = self.by_name.get(os.path.basename(name), [])
        near = [f for f in found if os.path.dirname(f) == os.path.dirname(rel)]
        return (near or found or [None])[0]

    def reached(self, rel, skip=()):
        """Every header a file reaches through its includes, its direct includes in skip aside."""
        seen, todo = set(), [rel]
        while todo:
            f = todo.pop()
            for name in INCLUDE_LINE.findall(self.read(f)):
                if f == rel and os.path.basename(name) in skip:
                    continue
                h = self.resolve(f, name)
                if h and h not in seen:
                    seen.add(h)
                    todo.append(h)
        return {os.path.basename(h) for h in seen}


def used_parts(text, family):
    code = NOISE.sub(" ", text)
    # A class the file declares ahead is one it needs only by reference.
    names = set(NAME.findall(code)) - set(re.findall(r"^\s*class (\w+);", code, re.M))
    return {family.part_of[n] for n in names if n in family.part_of}, names


def add_include(text, header):
    """The text with one more quoted include, in order among the others of its last block."""
    lines = text.split("\n")
    quoted = [i for i, l in enumerate(lines) if INCLUDE_LINE.match(l + "\n")]
    if not quoted:
        return f'#include "{header}"\n' + text
    # The last run of consecutive quoted includes; a source's own header stands alone first.
    block = [quoted[-1]]
    while block[0] - 1 in quoted:
        block.insert(0, block[0] - 1)
    if len(quoted) == 1 and block == quoted[:1] and quoted[0] == 0:
        lines[1:1] = ["", f'#include "{header}"']
        return "\n".join(lines)
    at = block[-1] + 1
    for i in block:
        if INCLUDE_LINE.match(lines[i] + "\n").group(1) > header:
            at = i
            break
    lines.insert(at, f'#include "{header}"')
    return "\n".join(lines)


def rewrite(rel, tree, family):
    text = tree.read(rel)
    used, names = used_parts(text, family)
    mine = [m for m in INCLUDE_LINE.finditer(text) if family.owns(os.path.basename(m.group(1)))]
    if mine:
        wanted = "".join(f'#include "{h}"\n' for h in sorted(used))
        first = mine[0].start()
        out = text
        for m in reversed(mine):
            out = out[:m.start()] + out[m.end():]
        out = out[:first] + wanted + out[first:]
        # An include block left empty takes one of the blank lines around it along.
        if not wanted and out[first - 2:first + 1] == "\n\n\n":
            out = out[:first] + out[first + 1:]
        return out
    if not used or all(n in family.skip_names for n in names if n in family.part_of):
        return text
    missing = sorted(used - tree.reached(rel))
    for h in missing:
        text = add_include(text, h)
    return text


def main():
    args = [a for a in sys.argv[1:] if a != "--check"]
    check = "--check" in sys.argv[1:]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    tree = Tree(root)
    changed = []
    for family in families(root):
        family.load(root)
        files = sorted(f for f in tree.text if f.startswith(("src" + os.sep, "bench" + os.sep)) and f.endswith((".h", ".cpp"))
                       and not f.startswith(family.folder + os.sep))
        # Headers first, so that the sources see what their headers now bring;
        # a second round takes what a rewritten header no longer brings.
        files.sort(key=lambda f: not f.endswith(".h"))
        for _ in range(2):
            for rel in files:
                # Generated files take their includes from their generator.
                if "Written by generator/generate.py" in tree.read(rel):
                    continue
                new = rewrite(rel, tree, family)
                if new != tree.read(rel):
                    tree.text[rel] = new
                    if rel not in changed:
                        changed.append(rel)
                    if not check:
                        with open(os.path.join(root, rel), "w", encoding="utf-8") as f:
                            f.write(new)
    for rel in changed:
        print(f"{rel}: {'includes other parts than it uses' if check else 'rewritten'}")
    return 1 if check and changed else 0


if __name__ == "__main__":
    sys.exit(main())
