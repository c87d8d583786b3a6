#!/usr/bin/env python3
"""Writes the employee record's business-object interfaces
(HR.BO.Employee.Intf.h) and their field access (TBO_HR_* in
Tessaly.HRBO.impl/HR.BO.Employee.Fields.h) from interfaces.txt.

Both outputs are checked in: change the table, run this script, check in all
three. `generate.py --check` writes nothing and fails when a checked-in
output differs from what the table gives (the HR business objects' test runs
it).

Each interface lists its getters first, then its setters, in the table's
order; a property reads and writes the field of its name. An object's class
derives from its parent's (TBO for IBO) and implements its own interface's
operations; its rules are written by hand (CreateRules).
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "interfaces.txt")
INTF = os.path.join(HERE, "..", "HR.BO.Employee.Intf.h")
FIELDS = os.path.join(HERE, "..", "..", "..", "tiers", "hr", "Tessaly.HRBO.impl", "HR.BO.Employee.Fields.h")

ACCESS = {
    "QString": ("GetString", "SetString"), "bool": ("GetBoolean", "SetBoolean"), "int32_t": ("GetInteger", "SetInteger"),
    "int64_t": ("GetInt64", "SetInt64"), "Currency": ("GetCurrency", "SetCurrency"), "TBcd": ("GetBcd", "SetBcd"),
    "TDateTime": ("GetDateTime", "SetDateTime"),
}
BY_REFERENCE = {"QString", "TBcd"}


def read_table(path=TABLE):
    """The interfaces in the table's order: name, parent, GUID, the comment
    above it and its properties (name and type, or no type and the field a
    derived getter reads)."""
    intfs, comment, current = [], [], None
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        line = line.rstrip("\n")
        if not line.strip():
            # A comment apart from an interface (the table's own) is no one's.
            comment = []
        elif line.startswith("#"):
            comment.append(line[2:])
        elif line.startswith(" "):
            if current is None:
                raise SystemExit(f"{path}:{number}: properties before an interface")
            for item in filter(None, (p.strip() for p in line.split(","))):
                m = re.fullmatch(r"(\w+) (?:unlimited\((\w+)\)|(\w+))", item)
                if not m or (m.group(3) and m.group(3) not in ACCESS):
                    raise SystemExit(f"{path}:{number}: not a property of a known type: {item}")
                current["props"].append((m.group(1), m.group(3), m.group(2)))
        else:
            name, parent, guid, rest = [c.strip() for c in line.split("|")]
            if rest:
                raise SystemExit(f"{path}:{number}: the properties go on the lines below")
            current = dict(name=name, parent=parent, guid=guid, comment=comment, props=[])
            comment = []
            intfs.append(current)
    return intfs


def param(t):
    return f"const {t}&" if t in BY_REFERENCE else t


def write_interfaces(intfs):
    out = ["#pragma once",
           "// The business objects of the employee record and its details: the",
           "// employee, its fixed allowances and deductions, benefits in kind,",
           "// children, claim limits, change history and a manager's scope. Each",
           "// interface lists its getters first, then its setters, in one property",
           "// order; a property reads and writes the field of the same name.",
           "// Written by generator/generate.py from generator/interfaces.txt.",
           "",
           '#include "BO.h"',
           ""]
    for i in intfs:
        out += ["// " + c for c in i["comment"]]
        out.append(f"class {i['name']} : public virtual {i['parent']} {{")
        out.append("public:")
        out.append(f'    static constexpr const char* IID = "{i["guid"]}";')
        for name, t, derived_from in i["props"]:
            out.append(f"    virtual {t or 'bool'} Get{name}() = 0;")
        for name, t, derived_from in i["props"]:
            if t:
                out.append(f"    virtual void Set{name}({param(t)} value) = 0;")
        out.append("};")
        out.append(f"using {i['name']}Ptr = std::shared_ptr<{i['name']}>;")
        out.append("")
    return "\n".join(out).rstrip("\n") + "\n"


def class_of(intf):
    return "TBO" if intf == "IBO" else "TBO_" + intf[len("IBO_"):]


def write_fields(intfs):
    out = ["#pragma once",
           "// The employee and its detail objects: field access by the operations of",
           "// their interfaces. Written by generator/generate.py of Tessaly.HRBO; their",
           "// rules are in HR.BO.Employee.cpp.",
           "",
           '#include "HR.BO.Employee.Intf.h"',
           ""]
    for i in intfs:
        cls, base = class_of(i["name"]), class_of(i["parent"])
        out.append(f"class {cls} : public {base}, public virtual {i['name']} {{")
        out.append("public:")
        out.append(f"    using {base}::{base};")
        for name, t, derived_from in i["props"]:
            if t:
                out.append(f'    {t} Get{name}() override {{ return {ACCESS[t][0]}(QStringLiteral("{name}")); }}')
            else:
                out.append(f'    bool Get{name}() override {{ return IsNull(QStringLiteral("{derived_from}")); }}')
        for name, t, derived_from in i["props"]:
            if t:
                out.append(f'    void Set{name}({param(t)} value) override {{ {ACCESS[t][1]}(QStringLiteral("{name}"), value); }}')
        out += ["", "protected:", "    void CreateRules(IRules& rules) override;", "};", ""]
    return "\n".join(out).rstrip("\n") + "\n"


def main(argv):
    intfs = read_table()
    outputs = {INTF: write_interfaces(intfs), FIELDS: write_fields(intfs)}
    if argv[1:] == ["--check"]:
        stale = [p for p, text in outputs.items() if not os.path.exists(p) or open(p, encoding="utf-8").read() != text]
        for p in stale:
            print(f"{os.path.normpath(p)} differs from what generator/interfaces.txt gives: run generator/generate.py")
        return 1 if stale else 0
    for p, text in outputs.items():
        with open(p, "w", encoding="utf-8") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
