#!/usr/bin/env python3
"""The one settings store: no source makes a QSettings of its own.

    check_settings.py <source tree>
    check_settings.py --self-test

Every setting the program keeps on the computer goes through TAppSettings
(framework/base/App.Settings.h), which names the one documented file, keeps
it its owner's and carries older files' keys over. A QSettings made anywhere
else (a variable, a temporary, new, make_unique or make_shared of it, a class
deriving it) would write another file or skip the mode: each is a fault,
named with its file and line. Using the type (a reference, a pointer, a
unique_ptr the store hands out) and its static calls is fine.
"""
import os
import re
import sys

STORE = "framework/base/App.Settings.cpp"

# A construction: a temporary or a variable, new, make_unique/shared, a base.
CONSTRUCTION = re.compile(
    r"(?:\bnew\s+QSettings\b"
    r"|\bmake_(?:unique|shared)\s*<\s*QSettings\s*>"
    r"|\b(?:public|protected|private)\s+QSettings\b"
    r"|(?<![<\w:])QSettings\s*(?:\(|\{)"
    r"|(?<![<\w:])QSettings\s+[A-Za-z_]\w*\s*(?:\(|\{|;|=))")


def strip_comments(text):
    # Comments and strings hold no construction; keep the line count.
    def blank(m):
        return re.sub(r"[^\n]", " ", m.group(0))
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', blank, text, flags=re.S)


def faults_in(rel, text):
    if rel == STORE:
        return []
    code = strip_comments(text)
    out = []
    for m in CONSTRUCTION.finditer(code):
        line = code.count("\n", 0, m.start()) + 1
        out.append(f"{rel}:{line}: makes a QSettings of its own; take the program's settings from TAppSettings::Open")
    return out


def check(root):
    faults = []
    for top in ("framework", "src", "bench"):
        for folder, _, names in os.walk(os.path.join(root, top)):
            for n in sorted(names):
                if n.endswith((".h", ".cpp", ".inc")):
                    path = os.path.join(folder, n)
                    rel = os.path.relpath(path, root)
                    faults += faults_in(rel, open(path, encoding="utf-8", errors="replace").read())
    return faults


def self_test():
    planted = {
        "QSettings s(QStringLiteral(\"Tessaly\"), QStringLiteral(\"Tessaly\"));": 1,
        "return QSettings().value(key);": 1,
        "auto f = std::make_unique<QSettings>(path, QSettings::IniFormat);": 1,
        "auto* f = new QSettings(path, QSettings::IniFormat);": 1,
        "class TMine : public QSettings {};": 1,
        "QSettings file;": 1,
        "std::unique_ptr<QSettings> file = TAppSettings::Open();": 0,
        "QString Setting(QSettings& file);": 0,
        "QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir);": 0,
        "// a QSettings(\"x\") in a comment": 0,
        "#include <QtCore/QSettings>": 0,
    }
    wrong = [line for line, n in planted.items() if len(faults_in("src/x.cpp", line)) != n]
    if faults_in(STORE, "QSettings s(path, QSettings::IniFormat);"):
        wrong.append("the store itself")
    for w in wrong:
        print(f"self-test: misjudged {w}")
    return 1 if wrong else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    faults = check(sys.argv[1])
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} faults", file=sys.stderr)
        return 1
    print("One settings store: no source makes a QSettings but TAppSettings.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
