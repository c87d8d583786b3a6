#!/usr/bin/env python3
"""The layering check: a lower layer never links or includes a higher one.

    check_layers.py <build>/link-graph.txt <source tree>

The layers, lowest first: framework/, src/core/, src/my/, src/tiers/,
src/reports/, src/ui/, src/verify/, bench/. A target may link only targets of
its own layer or a lower one (CMake's link graph, written at configure time by
cmake/LinkGraph.cmake, object libraries taken in as sources included); a
source file may include only headers of its own layer or a lower one, an
include read in every form the preprocessor takes (#include, #include_next,
#import, the digraph %:, spliced or commented directives, a header named by
a path: see INCLUDE and preprocessor_text). Widgets
(Qt Widgets, Print Support, or a target that links them) belong to the screens:
outside src/ui/, src/verify/, bench/ and the framework's screen areas nothing
links or includes them. A test program is held to its package's layer like
the package, but it may use the harness (HARNESS below) from any layer: the
program's name tables, by which it loads the real packages a company needs,
the verification frame's throwaway company and pay-run helpers, and the
scenario tests' program-made company.

Screens write no SQL: no string literal of a source under src/ui/ (outside
tests/ and testing/) holds a statement text, and no such source uses the
statement builder (SQL.Clauses.h, a TSQL class, RenderSQL ...) or the
database engine's layer (DB.Firebird.h, TFBDatabase). By structure: no
screen's source reaches the running side of the database (DB.Connection.h)
through its includes, so none runs a statement, a transaction or a lock
however it is spelt (see RUNNING_SIDE), no screens' target searches a
folder of that side, and every screens' target compiles with -Werror, which
"check_layers.py --compile <link graph>" proves with planted sources (see
PLANTED_COMPILES). A screen reads and writes through its module's data items,
processors, server or client modules and reads, whose reads go through the
user's views, handing them the broker: it names no connection, asks none of
a broker and opens none (see CONNECTION_USE).

No build file but cmake/Tessaly.cmake turns a warning off, and no source
does with a pragma (see WARNINGS_HOME).

No two sources define one class name at namespace scope (see
check_class_names), as no two headers share a file name. A command's GUID
is typed only in the command table: a screen names its constant (see
check_command_guids), and no GUID is typed in two
production sources (see check_typed_guids).

The database engine's internals (framework/db/DB.Firebird.<part>.h) are
framework/db's own: outside it, nothing includes them.

A test program also reads only its own package's tests/ folder: no build file
names another package's tests/, and no source includes a header found only
in another package's tests/. What several programs share is a *_testing
target of the package that owns it, in its testing/ folder.

The core is country-neutral: under src/core no header is named for
Malaysia (a ".MY" in its name) and no class is named TMY_ or IMY_, except the
classes of CORE_MALAYSIAN, which HACKING says why core keeps.

And every link a target declares to a library of ours is one it uses (see
check_used_links): declared links are the used ones, no link is kept "just in
case". A link that only passes a library on to the target's users is the
library's own (PUBLIC), not theirs.
And the guides and the recipes hold against the tree: HACKING.md and
RECIPES.md stay short (each under its size in GUIDES, no line over
GUIDE_LINE characters); the statute
years come from one list (LastYear of Payroll.MY.Processor.AddOn.h): no build
file loops over a RANGE of years and no source walks the years to a literal
last year; and every property of the employee record (IBO_HR_EMP) is a
column of HR_EMP in the schema (or an option field its server module makes
of one) and has its accessor reading that field. Dates and times show as
TDisplayFormat names them: no other source spells "dd/MM/yyyy" or a clock
time (see check_display_formats).
"""
import os
import re
import subprocess
import sys

LAYERS = ["framework", "src/core", "src/my", "src/tiers", "src/reports", "src/ui", "src/verify", "bench"]
# The framework's screen areas: widgets are theirs.
SCREEN_AREAS = ["framework/ui", "framework/grid", "framework/lookup", "framework/report"]
SCREEN_LAYERS = ["src/ui", "src/verify", "bench"]
# The harness a test program of any layer may link, and the folders of its headers.
HARNESS = {"Tessaly.HostNames", "Tessaly.Payroll.testcase.Frame", "Tessaly.Payroll.testcase.Database", "Tessaly.Scenario.testing",
           "Tessaly.Payroll.testcase.Trans"}
HARNESS_HEADERS = {"src/ui/shell/Tessaly/Host.Names.h"}
HARNESS_FOLDERS = ["src/verify/Tessaly.Payroll.testcase.Frame", "src/verify/Tessaly.Scenario.testing"]
WIDGET_LIBS = {"Qt6::Widgets", "Qt6::PrintSupport", "Qt6::Charts", "Qt6::OpenGLWidgets"}


def layer_of(path):
    best = None
    for i, prefix in enumerate(LAYERS):
        if path == prefix or path.startswith(prefix + "/"):
            best = i
    return best


def may_have_widgets(path):
    return any(path == p or path.startswith(p + "/") for p in SCREEN_AREAS + SCREEN_LAYERS)


def strip_genex(name):
    # $<LINK_ONLY:x> keeps x; a configuration-dependent link names nothing of ours.
    m = re.fullmatch(r"\$<LINK_ONLY:([^>]+)>", name)
    if m:
        return m.group(1)
    return None if name.startswith("$<") else name


class Target:
    def __init__(self, line):
        cols = (line.rstrip("\n").split("\t") + [""] * 11)[:11]
        self.kind, self.folder = cols[1], cols[2]
        self.screens = cols[10] not in ("", "OFF", "NOTFOUND")
        lists = [[x for x in c.split("|") if x] for c in cols[3:10]]
        self.deps = [d for d in (strip_genex(x) for x in lists[0]) if d]
        self.own = [d for d in (strip_genex(x) for x in lists[1]) if d]
        self.objects, self.sources, self.incdirs, self.defs, self.privdirs = lists[2:]


def read_graph(path):
    return {line.split("\t", 1)[0]: Target(line) for line in open(path, encoding="utf-8")}


def check_links(targets):
    faults = []
    widgets = {}

    def links_widgets(name, seen=()):
        if name in widgets:
            return widgets[name]
        if name in WIDGET_LIBS:
            return True
        if name not in targets or name in seen:
            return False
        result = any(links_widgets(d, seen + (name,)) for d in targets[name].deps)
        widgets[name] = result
        return result

    for name, t in sorted(targets.items()):
        folder, deps = t.folder, t.deps
        layer = layer_of(folder)
        if layer is None:
            continue
        is_test = "GTest::gtest" in deps or "GTest::gtest_main" in deps
        for dep in deps:
            if is_test and dep in HARNESS:
                continue
            if dep in targets:
                dep_layer = layer_of(targets[dep].folder)
                if dep_layer is not None and dep_layer > layer:
                    faults.append(f"{name} ({folder}) links {dep} of the higher layer {LAYERS[dep_layer]}/")
            if not may_have_widgets(folder) and links_widgets(dep):
                faults.append(f"{name} ({folder}) links widgets through {dep}: only screens may")
    return faults


# An include in any form the preprocessor reads: #include, #include_next or
# #import, its # spelt or as the digraph %:, spaces (or a comment, which
# preprocessor_text blanks) around it, a header in quotes or angle brackets,
# named by its file name or a path (relative or not); a line continued with a
# backslash is one line.
DIRECTIVE = r'^[ \t]*(?:#|%:)[ \t]*(?:include_next|include|import)\b'
INCLUDE = re.compile(DIRECTIVE + r'[ \t]*([<"])([^">\n]+)[">]', re.M)


def preprocessor_text(text, literals=True):
    """The text as the preprocessor reads its directives: lines continued with a backslash joined (their
    breaks kept after the joined line, so that lines keep their numbers), every comment blanked (a space
    for each of its characters, its breaks kept); string and character literals (raw strings too) kept,
    or, without literals, blanked but for their quotes and breaks outside a directive's line."""
    lines, out, joined, breaks = text.replace("\r\n", "\n").split("\n"), [], "", 0
    for line in lines:
        if line.endswith("\\"):
            joined, breaks = joined + line[:-1], breaks + 1
            continue
        out.append(joined + line)
        out += [""] * breaks
        joined, breaks = "", 0
    if joined:
        out.append(joined)
    text = "\n".join(out)
    result, i, n, line_start, directive = [], 0, len(text), True, False
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            result.append(" " * (end - i))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            result.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        elif c == '"' or (c == "'" and not DIGIT_SEPARATOR.match(text, max(0, i - 1))):
            start = i
            while start > 0 and (text[start - 1].isalnum() or text[start - 1] == "_"):
                start -= 1
            m = re.compile(r'"([^()\\\s]{0,16})\(').match(text, i) if c == '"' and text[start:i] in RAW_PREFIXES else None
            if m:
                close = text.find(")" + m.group(1) + '"', i)
                end = n if close < 0 else close + len(m.group(1)) + 2
            else:
                end, j = n, i + 1
                while j < n and text[j] != "\n":
                    if text[j] == "\\":
                        j += 2
                        continue
                    if text[j] == c:
                        end = j + 1
                        break
                    j += 1
                else:
                    end = j
            body = text[i:end]
            if not literals and not directive and len(body) >= 2:
                body = body[0] + re.sub(r"[^\n]", " ", body[1:-1]) + body[-1]
            line_start = False
            result.append(body)
            i = end
        else:
            if c == "\n":
                line_start, directive = True, False
            elif line_start and not c.isspace():
                line_start, directive = False, c == "#" or text.startswith("%:", i)
            result.append(c)
            i += 1
    return "".join(result)


# A quote between the digits of a number (1'000) is no character literal; a
# raw string's prefix ends at its quote.
DIGIT_SEPARATOR = re.compile(r"[0-9A-Fa-f]'[0-9A-Fa-f]")
RAW_PREFIXES = ("R", "u8R", "uR", "UR", "LR")


def includes_in(text):
    """(kind, name) of each include of a source's text, in every form the preprocessor reads (INCLUDE)."""
    return INCLUDE.findall(preprocessor_text(text, literals=False))


def check_includes(root):
    headers = {}
    files = []
    for top in ("framework", "src", "bench"):
        for folder, _, names in os.walk(os.path.join(root, top)):
            for n in names:
                if n.endswith((".h", ".cpp", ".inc")):
                    rel = os.path.relpath(os.path.join(folder, n), root)
                    files.append(rel)
                    if n.endswith((".h", ".inc")):
                        headers.setdefault(n, []).append(rel)
    faults = []
    # An include names a header by its file name alone: two of one name are
    # told apart only by the order of the include paths.
    for n, places in sorted(headers.items()):
        if len(places) > 1:
            faults.append(f"{' and '.join(sorted(places))} share the name {n}: an include finds one by the order of the include paths")
    headers = {n: places[0] for n, places in headers.items()}
    for rel in files:
        layer = layer_of(rel)
        if layer is None:
            continue
        text = open(os.path.join(root, rel), encoding="utf-8", errors="replace").read()
        for kind, name in includes_in(text):
            if kind == "<":
                if name.startswith(("QtWidgets/", "QtPrintSupport/", "QtCharts/")) and not may_have_widgets(rel):
                    faults.append(f"{rel} includes <{name}>: only screens may")
                continue
            target = headers.get(os.path.basename(name))
            if not target:
                continue
            if "/tests/" in rel and (target in HARNESS_HEADERS
                                     or any(target.startswith(f + "/") for f in HARNESS_FOLDERS)):
                continue
            faults += engine_internals_faults(rel, target)
            target_layer = layer_of(target)
            if target_layer is not None and target_layer > layer:
                faults.append(f"{rel} includes {target} of the higher layer {LAYERS[target_layer]}/")
            elif not may_have_widgets(rel) and any(target.startswith(a + "/") for a in SCREEN_AREAS):
                faults.append(f"{rel} includes {target} of the screens")
    return faults


# A class name at namespace scope names one class in the whole tree: two
# definitions of one name meet in one program (a library and a plug-in it
# loads, two libraries of one program) and the linker keeps one of their
# inline members, vtables and type information for both. A namespace is part
# of the name; classes of an anonymous namespace, of a class or of a function
# are not at namespace scope. A class named as another on purpose is named in
# CLASS_NAME_STANDINS with why.
CLASS_HEAD = re.compile(r"\b(class|struct|union)\s+(?:alignas\s*\([^)]*\)\s*)?(?:\[\[[^\]]*\]\]\s*)?(?:[A-Z_][A-Z0-9_]*\s+)*"
                        r"(?!final\b)([A-Za-z_]\w*)\s*(?:final\s*)?(?::(?!:)[^;{}]*)?$")
NAMESPACE_HEAD = re.compile(r"\b(?:inline\s+)?namespace\s*([\w:]*)\s*$")
EXTERN_HEAD = re.compile(r'\bextern\s*"\s*"\s*$')
PREPROCESSOR_LINE = re.compile(r"^[ \t]*#[^\n]*", re.M)
CLASS_NAME_STANDINS = {
    # The drop tests' stand-in of the loan report form, which a drop target
    # names by its class; the test never loads the form's package.
    ("src/ui/hr/Tessaly.HR.DragDropAction/tests/HR.DragAndDrop.Test.Forms.h", "TPF_Loan_Repayment_History"),
}


def namespace_classes(text):
    """(qualified name, line) of each class, struct or union a source defines at namespace scope."""
    code = PREPROCESSOR_LINE.sub(lambda m: " " * len(m.group(0)), code_of(text))
    found, scopes, start = [], [], 0
    for m in re.finditer(r"[{};]", code):
        if m.group(0) != "{":
            if m.group(0) == "}" and scopes:
                scopes.pop()
            start = m.end()
            continue
        head, start = code[start:m.start()], m.end()
        at_namespace = all(kind in ("namespace", "extern") for kind, _ in scopes)
        namespace = NAMESPACE_HEAD.search(head)
        if namespace:
            scopes.append(("namespace", namespace.group(1)) if namespace.group(1) else ("anonymous", ""))
            continue
        if EXTERN_HEAD.search(head):
            scopes.append(("extern", ""))
            continue
        cls = CLASS_HEAD.search(head)
        if cls and not re.search(r"\benum\s*$", head[:cls.start()]):
            if at_namespace:
                name = "::".join([n for kind, n in scopes if kind == "namespace"] + [cls.group(2)])
                found.append((name, code.count("\n", 0, m.start()) + 1))
            scopes.append(("class", ""))
            continue
        scopes.append(("other", ""))
    return found


def class_name_faults(files):
    """The faults of (path, text) sources that define one class name twice."""
    places = {}
    for rel, text in files:
        for name, line in namespace_classes(text):
            if (rel, name) not in CLASS_NAME_STANDINS:
                places.setdefault(name, []).append((rel, line))
    return [f"{' and '.join(f'{r}:{l}' for r, l in sorted(at))} define the class {name}: a class name at namespace scope names one class"
            for name, at in sorted(places.items()) if len({r for r, _ in at}) > 1]


def check_class_names(root):
    return class_name_faults(sources(root, "framework", "src", "bench"))


# The Firebird connection's own pieces (DB.Firebird.<part>.h, their classes in
# fbimpl): framework/db's alone; everyone else opens a database through
# DB.Firebird.h and works through DB.Connection.h.
ENGINE_INTERNALS = re.compile(r"^framework/db/(?:running/)?DB\.Firebird\.[^/]+\.h$")


def engine_internals_faults(rel, target):
    if ENGINE_INTERNALS.match(target) and not rel.startswith("framework/db/"):
        return [f"{rel} includes {target}, the database engine's internals: outside framework/db a connection is an IDBConnection"]
    return []


def tests_owner(path):
    """The package folder whose tests/ folder holds path; None outside one."""
    parts = path.split("/")
    return "/".join(parts[:parts.index("tests")]) if "tests" in parts[:-1] or parts[-1] == "tests" else None


def owner_of(path):
    """The package folder of a file or folder: the part before its tests/, or its folder."""
    return tests_owner(path) or os.path.dirname(path)


SOURCE_PATH = re.compile(r"\$\{(?:PROJECT_SOURCE_DIR|CMAKE_SOURCE_DIR|CMAKE_CURRENT_SOURCE_DIR)\}/?([^\s)\"]*)")


def check_tests_folders(root):
    faults = []
    by_name = {}
    files = []
    for top in ("framework", "src", "bench"):
        for folder, _, names in os.walk(os.path.join(root, top)):
            for n in names:
                rel = os.path.relpath(os.path.join(folder, n), root)
                if n == "CMakeLists.txt" or n.endswith((".h", ".cpp", ".inc")):
                    files.append(rel)
                if n.endswith((".h", ".inc")):
                    by_name.setdefault(n, []).append(rel)
    for rel in files:
        text = open(os.path.join(root, rel), encoding="utf-8", errors="replace").read()
        own = owner_of(rel)
        if rel.endswith("CMakeLists.txt"):
            here = os.path.dirname(rel)
            for m in SOURCE_PATH.finditer(text):
                base = here if "CMAKE_CURRENT_SOURCE_DIR" in m.group(0) else ""
                target = os.path.normpath(os.path.join(base, m.group(1))) if m.group(1) else base
                other = tests_owner(target + "/")
                if other is not None and other != own:
                    faults.append(f"{rel} reads {target}, another package's tests/")
            continue
        if tests_owner(rel) is None:
            continue
        for _, name in includes_in(text):
            found = by_name.get(os.path.basename(name))
            if found and all(tests_owner(f) not in (None, own) for f in found):
                faults.append(f"{rel} includes {found[0]}, another package's tests/")
    return faults


# A string literal (plain or raw) and the statement texts in one.
LITERAL = re.compile(r'R"(\w*)\((.*?)\)\1"|"((?:[^"\\\n]|\\.)*)"', re.S)
STATEMENT = re.compile(r"\bSELECT\b[\s\S]*\bFROM\b|^\s*SELECT\s|\bINSERT\s+INTO\b|\bUPDATE\s+[A-Z_$]+\s+SET\b|\bDELETE\s+FROM\b"
                       r"|\b(?:CREATE|ALTER|DROP|RECREATE)\s+(?:VIEW|TABLE|INDEX|TRIGGER|PROCEDURE|PACKAGE|FUNCTION|GENERATOR|SEQUENCE)\b"
                       r"|\bEXECUTE\s+(?:PROCEDURE|BLOCK)\b|\bMERGE\s+INTO\b|\bWHERE\s+[\w.]+\s*(?:=|<>|>=|<=|IN\b|LIKE\b|IS\b|BETWEEN\b)"
                       # In any case, where the words around tell it from a caption ("Select the employees from the list").
                       r"|(?i:\bSELECT\s+(?:FIRST\s+\d+\s+|DISTINCT\s+)?(?:\*|[\w.$]+\s*(?:,|\bFROM\b)|COUNT\s*\(|SUM\s*\())"
                       r"|(?i:\bINSERT\s+INTO\s+[\w$]+|\bDELETE\s+FROM\s+[\w$]+|\bUPDATE\s+[\w$]+\s+SET\s+[\w$]+\s*=)")
LINE_COMMENT = re.compile(r'//[^\n]*')


def statement_texts(text):
    """(line, text) of each literal of a source that holds a statement."""
    # A comment's quotes are no literal (a comment with an odd count is kept: it may be inside one).
    text = LINE_COMMENT.sub(lambda m: " " * len(m.group(0)) if m.group(0).count('"') % 2 == 0 else m.group(0), text)
    for m in LITERAL.finditer(text):
        body = m.group(2) if m.group(2) is not None else m.group(3)
        if STATEMENT.search(body):
            yield text.count("\n", 0, m.start()) + 1, body


def sources(root, *tops):
    """(path from the root, text) of each C++ source under the folders, in order."""
    for top in tops:
        for folder, dirs, names in os.walk(os.path.join(root, top)):
            dirs.sort()
            for n in sorted(names):
                if n.endswith((".h", ".cpp", ".inc")):
                    rel = os.path.relpath(os.path.join(folder, n), root).replace(os.sep, "/")
                    yield rel, open(os.path.join(root, rel), encoding="utf-8", errors="replace").read()


def check_statement_texts(root):
    return [f"{rel}:{line} holds a statement text ({body.strip()[:60]}): a screen reads and writes through its module's data layer"
            for rel, text in sources(root, "src/ui") if screen_source(rel) for line, body in statement_texts(text)]


# The statement builder (framework/sql) and the database engine's own layer
# are the data side's: a screen composes no statement with the builder and
# opens no connection of its own. Passing on a statement a data unit made
# (an ISQLSelectClausePtr handed to a grid or lookup) is no use of it.
BUILDER_USE = re.compile(DIRECTIVE + r'[ \t]*[<"](?:[^">]*/)?(SQL\.Clauses\.h|SQL\.Memory\.h)[">]'
                         r'|\b(TSQL\w+|RenderSQL|SQLParam|SQLWithRelations|SQLTextWithRelations|SQLTables|FormatSQLPattern|CheckSQLIdentifier)\b', re.M)
ENGINE_USE = re.compile(DIRECTIVE + r'[ \t]*[<"](?:[^">]*/)?(DB\.Firebird\.h)[">]|\b(TFBDatabase|TFBRestoreOptions)\b', re.M)


def screen_source(rel):
    """A non-test source of the screens (src/ui outside tests/ and testing/)."""
    return (rel.startswith("src/ui/") and rel.endswith((".h", ".cpp", ".inc")) and tests_owner(rel) is None
            and "/testing/" not in rel)


def code_of(text):
    """The text as the preprocessor reads it (preprocessor_text) with its literals blanked (an include's
    name kept)."""
    return preprocessor_text(text, literals=False)


def data_layer_uses_in(rel, text):
    """The faults of a screen's source that uses the builder or opens a connection of its own."""
    if not screen_source(rel):
        return []
    code = code_of(text)
    faults = []
    for m in BUILDER_USE.finditer(code):
        line = code.count("\n", 0, m.start()) + 1
        faults.append(f"{rel}:{line} uses the statement builder ({m.group(1) or m.group(2)}): a screen asks its module's data layer for rows by meaning")
    for m in ENGINE_USE.finditer(code):
        line = code.count("\n", 0, m.start()) + 1
        faults.append(f"{rel}:{line} reaches the database engine ({m.group(1) or m.group(2)}): a screen opens no connection of its own")
    return faults


def check_screen_data_layer(root):
    return [f for rel, text in sources(root, "src/ui") for f in data_layer_uses_in(rel, text)]


# A screen holds no connection: it names none (IDBConnection), asks none of a
# broker or a data processor's broker (GetConnection, DataSnap...Connection,
# TDataSnapConnections) and opens none (TPayrollDB); the company the shell
# holds is a TPayrollCompany, the screens' company a broker they hand on.
CONNECTION_USE = re.compile(r"\b(IDBConnection(?:Ptr)?|GetConnection|DataSnap\w*Connection|TDataSnapConnections|TPayrollDB)\b")


def connection_uses_in(rel, text):
    """The faults of a screen's source that names a connection."""
    if not screen_source(rel):
        return []
    code = code_of(text)
    return [f"{rel}:{code.count(chr(10), 0, m.start()) + 1} holds a connection ({m.group(1)}): a screen hands its module's tier the broker"
            for m in CONNECTION_USE.finditer(code)]


def check_screen_connections(root):
    return [f for rel, text in sources(root, "src/ui") for f in connection_uses_in(rel, text)]


# What runs a statement, holds a transaction or takes a lock is the running
# side of the database (RUNNING_SIDE: a connection, its transactions and
# prepared statements; every header that includes it, a row lock, the
# registry, the engine, a data item, a server module, is of that side too).
# A screen's source reaches none of it through its includes, nor through the
# headers those include: without it the compiler knows no member of a
# connection, so a screen runs no statement of its own however its text is
# made, and takes no transaction and no lock. A screen reaches the tiers'
# headers of meaning (their reads, business objects, client modules), which
# name a connection at most. Nor does a screen make a statement of its own
# by implementing the builder's interfaces (an ISQL class of its own).
RUNNING_SIDE = "DB.Connection.h"
MACRO_INCLUDE = re.compile(DIRECTIVE + r'[ \t]*(?![<"\s])\S', re.M)
# The folder of a library that holds its running side (cmake/Tessaly.cmake).
RUNNING_FOLDER = "running"
SQL_INTERFACE_USE = re.compile(r"\b(?:class|struct)\s+\w+[^;{]*:[^;{]*\b(ISQL\w*Clauses?|ISQLBooleanExpr|IVisitor_SQLClauses?)\b")


def include_chain(rel, goal, includes_of):
    """The includes from rel to the header named goal (rel first), or None."""
    came, todo = {rel: None}, [rel]
    while todo:
        here = todo.pop(0)
        for h in includes_of(here):
            if h in came:
                continue
            came[h] = here
            if os.path.basename(h) == goal:
                chain = [h]
                while came[chain[-1]] is not None:
                    chain.append(came[chain[-1]])
                return chain[::-1]
            todo.append(h)
    return None


def include_graph(files):
    """The headers of (path, text) sources by their file names, and a function
    answering the sources a source includes (those of the sources given): a
    quoted path as the compiler first takes it, from the including source's
    folder, else a header (or a source, included as one) by its file name."""
    texts = dict(files)
    headers, named = {}, {}
    for rel in texts:
        named.setdefault(os.path.basename(rel), rel)
        if rel.endswith((".h", ".inc")):
            headers.setdefault(os.path.basename(rel), rel)
    found = {}

    def resolved(rel, kind, name):
        beside = os.path.normpath(os.path.join(os.path.dirname(rel), name)).replace(os.sep, "/")
        if kind == '"' and beside in texts:
            return beside
        return headers.get(os.path.basename(name)) or named.get(os.path.basename(name))

    def includes_of(rel):
        if rel not in found:
            found[rel] = [h for h in (resolved(rel, k, n) for k, n in includes_in(texts.get(rel, ""))) if h]
        return found[rel]

    return texts, headers, includes_of


def running_side_faults(files):
    """The faults of (path, text) sources of the screens that reach the running
    side through their includes, or implement the builder's interfaces."""
    texts, headers, includes_of = include_graph(files)
    faults = []
    for rel in sorted(texts):
        if not screen_source(rel):
            continue
        for m in MACRO_INCLUDE.finditer(code_of(texts[rel])):
            line = texts[rel].count("\n", 0, m.start()) + 1
            faults.append(f"{rel}:{line} includes through a macro: a screen names the headers it includes")
        chain = include_chain(rel, RUNNING_SIDE, includes_of)
        if chain:
            faults.append(f"{rel} reaches the running side of the database ({' -> '.join(os.path.basename(c) for c in chain)}):"
                          " a screen asks its module's tier for what it needs by meaning, and runs no statement, transaction or lock of its own")
        code = code_of(texts[rel])
        for m in SQL_INTERFACE_USE.finditer(code):
            line = code.count("\n", 0, m.start()) + 1
            faults.append(f"{rel}:{line} implements the statement builder's {m.group(1)}: a screen's statements are its tier's")
    return faults


def check_running_side(root):
    files = list(sources(root, "framework", "src"))
    return running_side_faults(files)


# The screens' targets compile without the running side on their include
# path: cmake/Tessaly.cmake puts each library's running side in its running/
# folder, which a screens' target (TESSALY_SCREENS) does not search, so that
# however an include of one is spelt the compiler finds none. Held against
# the build's compile commands: no folder a screens' target searches holds
# a header that reaches the running side by any include.
def running_headers(files):
    """The headers of (path, text) sources that reach RUNNING_SIDE, it included:
    walked back from it along the includes, so that a cycle of includes is met
    once and the answer is the same whatever order the sources come in."""
    texts, headers, includes_of = include_graph(files)
    included_by = {}
    for rel in headers.values():
        for h in includes_of(rel):
            included_by.setdefault(h, set()).add(rel)
    running = {rel for rel in headers.values() if os.path.basename(rel) == RUNNING_SIDE}
    todo = list(running)
    while todo:
        for rel in included_by.get(todo.pop(), ()):
            if rel not in running:
                running.add(rel)
                todo.append(rel)
    return running


COMPILE_TARGET = re.compile(r"-o\s+\S*?CMakeFiles/([^/\s]+)\.dir/")


def include_path_faults(commands, targets, running, root):
    """The faults of compile commands (entries of compile_commands.json) of screens' targets that search a folder of the running side."""
    held = {}
    for h in running:
        held.setdefault(os.path.dirname(h), h)
    faults = {}
    for entry in commands:
        m = COMPILE_TARGET.search(entry.get("command", ""))
        if not m or m.group(1) not in targets or not targets[m.group(1)].screens:
            continue
        for arg in entry["command"].split():
            if arg.startswith("-I"):
                folder = os.path.relpath(arg[2:], root).replace(os.sep, "/")
                if folder in held:
                    faults.setdefault((m.group(1), folder), held[folder])
    return [f"{name} compiles with {folder} on its include path, which holds {h} of the running side: a screen's target finds no running/ folder"
            for (name, folder), h in sorted(faults.items())]


def werror_faults(commands, targets):
    """The faults of compile commands (entries of compile_commands.json) of screens' targets without
    -Werror: the compiler's warnings on #import and #include_next are errors in a screen's target."""
    faults = set()
    for entry in commands:
        m = COMPILE_TARGET.search(entry.get("command", ""))
        if m and m.group(1) in targets and targets[m.group(1)].screens and "-Werror" not in entry["command"].split():
            faults.add(f"{m.group(1)} compiles without -Werror: a screens' target takes each warning for an error (cmake/Tessaly.cmake)")
    return sorted(faults)


def check_screen_include_paths(targets, root, build):
    import json
    path = os.path.join(build, "compile_commands.json")
    if not os.path.exists(path):
        return [f"{path} is missing: the include paths of the screens' targets go unchecked (CMAKE_EXPORT_COMPILE_COMMANDS)"]
    commands = json.load(open(path, encoding="utf-8"))
    screens = [n for n, t in targets.items() if t.screens]
    faults = [] if len(screens) > 50 else [f"only {len(screens)} screens' targets marked (TESSALY_SCREENS): the link graph lost the mark"]
    return (faults + werror_faults(commands, targets)
            + include_path_faults(commands, targets, running_headers(sources(os.path.abspath(root), "framework", "src")), os.path.abspath(root)))


# The same, proved by the compiler (--compile): sources planted in a
# screens' target's own compile command and in a data side's, each reaching
# the running side another way round. In the screens' command each fails as
# the case says (the header is not found, the broker's connection is
# protected); in the data side's the running side is found, so that the
# failure is the include path's and not the planted text's. A header of
# meaning compiles in both.
# A data side's expectation for a form a screen's target refuses by -Werror:
# it compiles with the warning, or, where the data side takes warnings for
# errors too (TESSALY_WERROR), fails as the screen's does.
WARNED = "warned"
PLANTED_COMPILES = [
    # (checks, source, failure in the screens' command, failure in the data side's; None: it compiles)
    ("the connection, in angle brackets", "#include <DB.Connection.h>\nstatic_assert(sizeof(IDBConnection) > 0);\n",
     "DB.Connection.h: No such file", None),
    ("a row lock, in quotes", '#include "DB.RowLock.h"\nstatic_assert(sizeof(TDBRowLock) > 0);\n', "DB.RowLock.h: No such file", None),
    ("a row lock through a macro", "#define RUNNING_HEADER <DB.RowLock.h>\n#include RUNNING_HEADER\n", "DB.RowLock.h: No such file", None),
    ("the connection by a name a macro makes", '#define QUOTED(x) #x\n#define HEADER(x) QUOTED(x.h)\n#include HEADER(DB.Connection)\n',
     "DB.Connection.h: No such file", None),
    ("a server module's rules", "#include <DataSnap.Module.h>\nstatic_assert(sizeof(TDSPModule) > 0);\n", "DataSnap.Module.h: No such file", None),
    ("the broker's connection asked of it", '#include "DataSnap.Session.h"\nIDBConnectionPtr Raw(const IDataSnapBroker& b) { return b.GetConnection(); }\n',
     "is protected", "is protected"),
    ("the broker's connection the data side's way", '#include "DataSnap.Connections.h"\n'
     "IDBConnectionPtr Raw(const IDataSnapBroker& b) { return TDataSnapConnections::Of(b); }\n", "DataSnap.Connections.h: No such file", None),
    ("the broker's read connection", '#include "DataSnap.Session.h"\nIDBConnectionPtr Read(const IDataSnapBroker& b) { return DataSnapReadConnection(b); }\n',
     "was not declared", "was not declared"),
    ("the company's connection under a user's read one", '#include "DataSnap.Session.h"\n'
     "IDBConnectionPtr Raw(const IDataSnapBroker& b) { return DataSnapPlainConnection(DataSnapReadConnection(b)); }\n", "was not declared",
     "was not declared"),
    ("the company's connection under a user's read one, the data side's way", '#include "DataSnap.Connections.h"\n'
     "IDBConnectionPtr Raw(const IDataSnapBroker& b) { return DataSnapPlainConnection(DataSnapReadConnection(b)); }\n",
     "DataSnap.Connections.h: No such file", None),
    ("a header of meaning by #import", '#import "DataSnap.Session.h"\n', "#import is a deprecated GCC extension", WARNED),
    ("a header of meaning by #include_next", '#include_next "DataSnap.Session.h"\n', "#include_next in primary source file", WARNED),
    ("a header of meaning", '#include "DataSnap.Session.h"\nTDataSnapSessionPtr Session(const IDataSnapBroker& b) { return b.GetSession(); }\n',
     None, None),
]


def syntax_only(command, source):
    """A compile command (of compile_commands.json) turned to check source's syntax alone: no object, no
    dependency file, no precompiled header."""
    import shlex
    args, out, skip = shlex.split(command), [], False
    for a in args:
        if skip:
            skip = False
        elif a in ("-o", "-c", "-MT", "-MF", "-MQ", "-include"):
            skip = True
        elif a not in ("-MD", "-MMD", "-Winvalid-pch"):
            out.append(a)
    return out + ["-fsyntax-only", "-x", "c++", source]


def compile_entries(commands, targets):
    """The compile command of a screens' target and of a data side's target (src/tiers, no test) that both
    search the database's and the broker's folders."""
    def searches(entry, folders):
        return all(any(a.startswith("-I") and a.rstrip("/").endswith(f) for a in entry["command"].split()) for f in folders)

    screens = data = None
    for entry in sorted(commands, key=lambda e: e.get("file", "")):
        m = COMPILE_TARGET.search(entry.get("command", ""))
        t = targets.get(m.group(1)) if m else None
        if t is None:
            continue
        if screens is None and t.screens and searches(entry, ["framework/db", "framework/datasnap"]):
            screens = entry
        if (data is None and not t.screens and t.folder.startswith("src/tiers/") and "GTest::gtest" not in t.deps
                and searches(entry, ["framework/db/" + RUNNING_FOLDER, "framework/datasnap/" + RUNNING_FOLDER])):
            data = entry
    return screens, data


def check_planted_compiles(targets, build):
    import json
    import subprocess
    import tempfile
    path = os.path.join(build, "compile_commands.json")
    if not os.path.exists(path):
        return [f"{path} is missing: nothing to compile the planted sources with (CMAKE_EXPORT_COMPILE_COMMANDS)"]
    screens, data = compile_entries(json.load(open(path, encoding="utf-8")), targets)
    if not screens or not data:
        return ["no compile command of a screens' target and of a data side's target searching the database's folders"]
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        for i, (checks, text, in_screens, in_data) in enumerate(PLANTED_COMPILES):
            source = os.path.join(folder, f"Planted{i}.cpp")
            with open(source, "w", encoding="utf-8") as f:
                f.write(text)
            for side, entry, expected in (("a screen", screens, in_screens), ("the data side", data, in_data)):
                run = subprocess.run(syntax_only(entry["command"], source), cwd=entry["directory"], capture_output=True, text=True)
                said = (run.stdout + run.stderr).strip()
                if expected == WARNED:
                    if not ("warning:" in said if run.returncode == 0 else in_screens in said):
                        faults.append(f"{checks}: {side} " + ("compiles it without a warning" if run.returncode == 0 else f"fails otherwise: {said[:400]}"))
                elif expected is None and run.returncode != 0:
                    faults.append(f"{checks}: {side} fails to compile it: {said[:400]}")
                elif expected is not None and (run.returncode == 0 or expected not in said):
                    faults.append(f"{checks}: {side} " + ("compiles it" if run.returncode == 0 else f"fails otherwise: {said[:400]}")
                                  + f", where it fails \"{expected}\"")
    return faults


def literals(text):
    """(line, body) of each string literal of a source, comments left out."""
    text = LINE_COMMENT.sub(lambda m: " " * len(m.group(0)) if m.group(0).count('"') % 2 == 0 else m.group(0), text)
    for m in LITERAL.finditer(text):
        yield text.count("\n", 0, m.start()) + 1, m.group(2) if m.group(2) is not None else m.group(3)


# Dates, times and amounts show as TDisplayFormat names them
# (DISPLAY_FORMAT_HOME): no other source spells a display format of its own,
# a date with the day or the month first (whatever its separators, its month
# in digits or by name), a clock time (of either clock, or in the "nn"
# spelling Qt does not read), an amount with thousands apart (in a screen's
# column, a text or a report's pattern="..."). ISO texts, times with seconds
# and dates of digits alone are the layouts of files and messages written
# for other programs. A literal that is such a layout although it looks like
# a display format is named in DISPLAY_FORMAT_LAYOUTS with why.
DISPLAY_FORMAT_HOME = "framework/base/Options.cpp"
DISPLAY_FORMAT = re.compile(r"\b(?:d{1,2}[ ./-]{1,2}M{1,4}|(?:d{3,4}\s+)?M{1,4}[ ./-]{1,2}d{1,2},?)[ ./-]{1,2}y{2,4}\b"
                            r"|\b(?:hh|HH):(?:mm|nn)\b(?!:ss)|\bh:mm\s*(?:AP|ap|AM|am)\b"
                            r'|(?:^|")(?:#,##0|#?,0)\.00(?:;[-(](?:#,##0|#?,0)\.00\)?)?(?:;[- ])?(?:$|")')
DISPLAY_FORMAT_LAYOUTS = {
    # The dates of an imported sheet, as the spreadsheets it comes from write them.
    ("framework/app/App.DataImport.cpp", "dd/MM/yyyy"),
    # The other forms a date typed into a box is read in.
    ("framework/ui/Entry.Binder.cpp", "d/M/yyyy"),
    ("src/ui/payroll/Tessaly.Payroll.GUI.Gov.MY/tax/Tax.BorangEA.Entry.Forms.cpp", "d/M/yyyy"),
    ("src/ui/payroll/Tessaly.Payroll.GUI.Gov.MY/tax/Tax.BorangEA.Entry.Forms.cpp", "d-M-yyyy"),
    ("src/ui/payroll/Tessaly.Payroll.GUI.Gov.MY/tax/Tax.BorangEA.Entry.Forms.cpp", "d.M.yyyy"),
    # The dates of the other program's export files, as it writes them.
    ("src/tiers/import/Tessaly.Import.Migration/Payroll.Migration.EMAS.cpp", "dd-MMM-yyyy"),
    # The cell format of the amounts in the bank's own spreadsheet.
    ("src/my/Tessaly.Payroll.GUI.Bank.MY/Bank.Giro.PBBEMY.cpp", "#,##0.00"),
    # The forms a time typed into a time box is read in, of either clock.
    ("src/ui/ta/Tessaly.TA.UI/masters/TA.Time.Box.cpp", "h:mm AP"),
    ("src/ui/ta/Tessaly.TA.UI/masters/TA.Time.Box.cpp", "h:mmAP"),
    ("src/ui/ta/Tessaly.TA.UI/masters/TA.Time.Box.cpp", "hh:mm AP"),
    ("src/ui/ta/Tessaly.TA.UI/masters/TA.Time.Box.cpp", "HH:mm"),
    # The description the cloud's hourly leave is stored with, in its words.
    ("src/tiers/cloud/Tessaly.Cloud/Payroll.Cloud.Leave.cpp", "hh:mmap"),
}


def display_formats_in(rel, text):
    parts = rel.split(os.sep)
    if rel == DISPLAY_FORMAT_HOME or rel.startswith(os.path.join("src", "verify")) or "tests" in parts or "testing" in parts:
        return []
    return [f"{rel}:{line} spells the display format \"{body}\": ask TDisplayFormat ({DISPLAY_FORMAT_HOME})"
            for line, body in literals(text) if DISPLAY_FORMAT.search(body) and (rel.replace(os.sep, "/"), body) not in DISPLAY_FORMAT_LAYOUTS]


def check_display_formats(root):
    return [f for rel, text in sources(root, "framework", "src") for f in display_formats_in(rel, text)]


# A command's GUID is typed once, in the command table (COMMAND_TABLE, with
# the rights' ids of its header beside it): no literal of a screen's source
# (outside tests/ and testing/) spells one, braced or bare, in either case,
# with or without its dashes; the screen names the table's constant. The
# packages' exports (Command_<digits>) are names, not literals.
COMMAND_TABLE = ["src/core/Tessaly.Payroll/Payroll.Command.Table.h", "src/core/Tessaly.Payroll/Payroll.Command.Table.cpp",
                 "src/core/Tessaly.Payroll/Payroll.AccessRight.h"]
GUID_TEXT = re.compile(r"(?<![0-9A-Fa-f])([0-9A-Fa-f]{8})-?([0-9A-Fa-f]{4})-?([0-9A-Fa-f]{4})-?([0-9A-Fa-f]{4})-?([0-9A-Fa-f]{12})(?![0-9A-Fa-f])")


def guids_in(text):
    return {"".join(m.groups()).upper() for m in GUID_TEXT.finditer(text)}


def command_guid_literals_in(rel, text, commands):
    parts = rel.split(os.sep)
    if not screen_source(rel) or "tests" in parts or "testing" in parts:
        return []
    return [f"{rel}:{line} types the command GUID \"{body}\": name the command table's constant ({COMMAND_TABLE[0]})"
            for line, body in literals(text) if guids_in(body) & commands]


def check_command_guids(root):
    commands = set()
    for rel in COMMAND_TABLE:
        commands |= guids_in(open(os.path.join(root, rel), encoding="utf-8").read())
    return [f for rel, text in sources(root, "src/ui") for f in command_guid_literals_in(rel, text, commands)]


# A GUID the program names (a report group, a right, a command, a shipped
# script) is typed in one production source, where its constant names it;
# every other source names the constant. Tests, their fixtures, the
# verification packages and the benchmarks may spell what they check.
def production_source(rel):
    parts = rel.split("/")
    return (rel.startswith(("framework/", "src/")) and not rel.startswith("src/verify/") and "tests" not in parts and "testing" not in parts
            and rel.endswith((".h", ".cpp", ".inc")))


def typed_guid_faults(files):
    """The faults of (path, text) sources that type a GUID another production source types."""
    where = {}
    for rel, text in files:
        if not production_source(rel):
            continue
        for line, body in literals(text):
            for guid in guids_in(body):
                where.setdefault(guid, {}).setdefault(rel, line)
    return [f"the GUID {guid[:8]}-{guid[8:12]}-{guid[12:16]}-{guid[16:20]}-{guid[20:]} is typed in "
            + " and ".join(f"{rel}:{line}" for rel, line in sorted(places.items())) + ": one source names it by a constant, the others name that"
            for guid, places in sorted(where.items()) if len(places) > 1]


def check_typed_guids(root):
    return typed_guid_faults(sources(root, "framework", "src"))


# A declared link to a library of ours is used: a source of the target (or of
# an object library it takes in), or a header of the target's own (beside its
# sources or in a folder it includes from) that those include, includes a
# header of the library (one in its public header folders or beside its
# sources) or names a definition the library gives its users; or the target's
# objects need a symbol the library's objects define. The symbol half reads
# the build's objects (nm); a target or library not built yet counts as used.
# Object libraries are sources of the targets that take them in, not links.
CHECKED_KINDS = {"SHARED_LIBRARY", "STATIC_LIBRARY", "INTERFACE_LIBRARY"}


def check_used_links(targets, root, build):
    headers = {}
    for top in ("framework", "src", "bench"):
        for folder, _, names in os.walk(os.path.join(root, top)):
            for n in names:
                if n.endswith((".h", ".inc")):
                    headers.setdefault(n, os.path.relpath(os.path.join(folder, n), root))
    headers_in = {}
    for h in headers.values():
        headers_in.setdefault(os.path.dirname(h), []).append(h)
    # A library's headers: those of its public header folders and of its sources' folders.
    owners = {}
    for name, t in targets.items():
        for d in set(t.incdirs) | {os.path.dirname(f) for f in t.sources}:
            owners.setdefault(d, set()).add(name)
            # Its running side, which the link gives every target but a screen's.
            owners.setdefault(d + "/" + RUNNING_FOLDER, set()).add(name)
    includes = {}

    def includes_of(rel):
        if rel not in includes:
            try:
                text = open(os.path.join(root, rel), encoding="utf-8", errors="replace").read()
            except OSError:
                text = ""
            includes[rel] = (text, [(n, headers[os.path.basename(n)]) for k, n in includes_in(text)
                                    if k == '"' and os.path.basename(n) in headers])
        return includes[rel]

    def object_libs(name, seen):
        for o in targets[name].objects + [d for d in targets[name].own if d in targets and targets[d].kind == "OBJECT_LIBRARY"]:
            if o in targets and o not in seen:
                seen.add(o)
                object_libs(o, seen)
        return seen

    def symbols(names, flags):
        files = []
        for n in names:
            folder = os.path.join(build, targets[n].folder, "CMakeFiles", n + ".dir")
            for f, _, fs in os.walk(folder):
                files += [os.path.join(f, x) for x in fs if x.endswith(".o")]
        if not files:
            return None
        out = subprocess.run(["nm"] + flags + files, capture_output=True, text=True).stdout
        return {line.split()[-1] for line in out.splitlines() if line.strip() and not line.endswith(":")
                and (flags[0] == "-u" or line.split()[-2] not in "wWvVuU")}

    faults = []
    defined = {}
    for name, t in sorted(targets.items()):
        if layer_of(t.folder) is None or t.kind in ("UTILITY", "INTERFACE_LIBRARY"):
            continue
        deps = [d for d in t.own if d in targets and targets[d].kind in CHECKED_KINDS]
        if not deps:
            continue
        parts = {name} | object_libs(name, set())
        files = [f for p in parts for f in targets[p].sources]
        own_dirs = {os.path.dirname(f) for f in files} | {d for p in parts for d in targets[p].incdirs}
        own_dirs |= {d + "/" + RUNNING_FOLDER for d in own_dirs}
        # Its headers are its own too, included by its sources or not (a library's public ones).
        files += [h for d in own_dirs for h in headers_in.get(d, ())]
        own_dirs |= {d for p in parts for d in targets[p].privdirs}
        used, seen, todo, text = set(), set(), list(files), []
        while todo:
            body, found = includes_of(todo.pop())
            text.append(body)
            for written, h in found:
                if h not in seen:
                    seen.add(h)
                    # The folder the include is found in: the header's, less the path written.
                    folder = h[:-len(written) - 1] if h.endswith("/" + written) else os.path.dirname(h)
                    used |= owners.get(folder, set())
                    if folder in own_dirs or os.path.dirname(h) in own_dirs:
                        todo.append(h)
        words = set(re.findall(r"\w+", "\n".join(text)))
        needed = None
        for dep in deps:
            if dep in used or any(d in words for d in targets[dep].defs):
                continue
            if targets[dep].kind != "INTERFACE_LIBRARY":
                if needed is None:
                    needed = symbols(parts, ["-u"]) or set()
                if dep not in defined:
                    defined[dep] = symbols({dep} | object_libs(dep, set()), ["-g", "--defined-only"])
                if not needed or defined[dep] is None or needed & defined[dep]:
                    continue
            faults.append(f"{name} ({t.folder}) links {dep} and uses nothing of it: no header, no definition, no symbol")
    return faults


# The warnings the tree keeps off are named in one place, WARNINGS_HOME
# (TESSALY_WARNINGS, each with its reason): no other build file turns one off
# (-Wno-..., -w) and no source does (a diagnostic pragma).
WARNINGS_HOME = "cmake/Tessaly.cmake"
SILENCING_FLAG = re.compile(r"(?<![\w-])-(?:Wno-[\w=+-]+|w)(?![\w=+-])")
SILENCING_PRAGMA = re.compile(r'(?:#|%:)\s*pragma\s+(?:GCC|clang)\s+diagnostic\s+(?:ignored|warning)\b|_Pragma\s*\(\s*"(?:GCC|clang)\s+diagnostic\s+(?:ignored|warning)')


def silenced_warnings_in(rel, text):
    """The faults of a build file or source that turns a warning off outside WARNINGS_HOME."""
    if rel == WARNINGS_HOME:
        return []
    faults = []
    if rel.endswith(("CMakeLists.txt", ".cmake")):
        code = re.sub(r"#[^\n]*", lambda m: " " * len(m.group(0)), text)
        found = [(code.count("\n", 0, m.start()) + 1, m.group(0)) for m in SILENCING_FLAG.finditer(code)]
    else:
        code = preprocessor_text(text)
        found = [(code.count("\n", 0, m.start()) + 1, m.group(0)) for m in SILENCING_PRAGMA.finditer(code)]
    return [f"{rel}:{line} turns a warning off ({what}): the warnings the tree keeps off are named in {WARNINGS_HOME} alone, each with its reason"
            for line, what in found]


def check_silenced_warnings(root):
    faults = []
    for top in ("", "cmake", "framework", "src", "bench"):
        for folder, dirs, names in os.walk(os.path.join(root, top)):
            if not top:
                dirs[:] = []
            for n in sorted(names):
                if n == "CMakeLists.txt" or n.endswith((".cmake", ".h", ".cpp", ".inc")):
                    rel = os.path.relpath(os.path.join(folder, n), root).replace(os.sep, "/")
                    faults += silenced_warnings_in(rel, open(os.path.join(root, rel), encoding="utf-8", errors="replace").read())
    return faults


# What core keeps of Malaysia, and why, is in HACKING ("What core may hold").
CORE_MALAYSIAN = {"TMY_EmployeePayroll_To_Employer_JE", "TMY_EmployeePayroll_To_Employer_JE_Factory"}
MALAYSIAN_CLASS = re.compile(r"^\s*(?:class|struct)\s+(?:TESSALY_\w+\s+)?([TI]MY_\w+)\b(?!\s*;)", re.M)


def core_faults_in(rel, text):
    faults = []
    if re.search(r"\.MY(?:\d{4})?\.", os.path.basename(rel)):
        faults.append(f"{rel} is named for Malaysia: its place is src/my/ or above")
    for m in MALAYSIAN_CLASS.finditer(text):
        if m.group(1) not in CORE_MALAYSIAN:
            line = text.count("\n", 0, m.start()) + 1
            faults.append(f"{rel}:{line} declares the Malaysian class {m.group(1)}: its place is src/my/ or above")
    return faults


def check_country_neutral_core(root):
    return [f for rel, text in sources(root, "src/core") for f in core_faults_in(rel, text)]


def self_test():
    planted = [
        ("src/core/Tessaly.Payroll/Payroll.Levy.MY.h", "#pragma once\n", 1),
        ("src/core/Tessaly.PayrollBO/Payroll.Trans.BO.MY2030.Intf.h", "#pragma once\n", 1),
        ("src/core/Tessaly.Payroll/Payroll.Levy.h", "class TMY_Levy : public TLevy {\n};\n", 1),
        ("src/core/Tessaly.Payroll/Payroll.Levy.h", "struct IMY_Levy;\nclass TLevy;\n", 0),
        ("src/core/Tessaly.Payroll/Payroll.Accounting.h", "class TMY_EmployeePayroll_To_Employer_JE final : public TDoc {\n};\n", 0),
        ("src/core/Tessaly.HRBO/HR.BO.Employee.Intf.h", "class IBO_HR_Contrib_MY : public virtual IBO {\n};\n", 0),
    ]
    wrong = [f"{rel}: {text.strip()}" for rel, text, n in planted if len(core_faults_in(rel, text)) != n]
    screen = os.path.join("src", "ui", "payroll", "Tessaly.Payroll.GUI.MY.years", "Form.cpp")
    bounds = [
        ("const int y = std::clamp(layoutYear, 2009, 2030);", 1),
        ('f.Language = year == 2030 ? "may" : "eng";', 1),
        ("if (year <= 2030)", 1),
        ("switch (year) {\n    case 2030:\n        break;\n    }", 1),
        ('{ "TD_1000", "Parent Medical", 2009, 2030 },', 1),
        ('{ 2030, "may", true },', 0),
        ("if (year >= 2030)", 0),
        ("const int y = std::max(layoutYear, 2009);", 0),
        ("constexpr int kNewestLayout = 2030;\nif (year <= kNewestLayout)", 1),
        ("static const int kLast { 2030 };", 1),
        ("#define NEWEST_YEAR 2030", 1),
        ("enum { kNewest = 2030 };", 1),
        ("int newest = 2030;\nif (year > newest)", 1),
        ("void Fill(int year = 2030);", 1),
        ('return { 2030, "may", true };', 0),
        ("if (year > 2030)", 1),
        ("if (2030 < year)", 1),
        ("if (year >= 2031)", 1),
        ("if (2031 > year)", 1),
        ("if (2030 <= year)", 0),
        ("TfmPayrollCalculator2030(QWidget* owner) : TfmPayrollCalculator_MY(2030, owner) {}", 0),
    ]
    wrong += [f"{screen}: {text}" for text, n in bounds if len(year_bounds_in(screen, text, 2030)) != n]
    wrong += [f"{rel}: bounds judged where years are named" for rel in (os.path.join("src", "my", "years", "X", "Y.cpp"), os.path.join("src", "ui", "X", "tests", "Y.cpp"),
                                                                       os.path.join("src", "ui", "X", "testing", "Y.cpp"), os.path.join("bench", "Y.Bench.cpp"), YEARS_HEADER)
              if year_bounds_in(rel, "if (year == 2030)", 2030)]
    form = "src/ui/hr/Tessaly.HR.UI/Form.cpp"
    screens = [
        (form, '#include "SQL.Clauses.h"\n', 1),
        (form, "auto select = TSQLSelectClause::New();\n", 1),
        (form, "where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral(\"Code\"), TValueString::New(code)));\n", 1),
        (form, "const TSQLStatement s = RenderSQL(clause);\n", 2),
        (form, '#include "DB.Firebird.h"\n', 1),
        (form, "const auto db = TFBDatabase::Open(TDBConnectionParams::FromSettings(name));\n", 1),
        (form, "ISQLSelectClausePtr NewSQLClause() override { return FSelect; }\n", 0),
        (form, "// The rows TSQLSelectClause once read, DB.Firebird.h aside.\n", 0),
        (form, "/* TFBDatabase::Open */ const QString caption = QStringLiteral(\"TSQLSelectClause\");\n", 0),
        ("src/ui/hr/Tessaly.HR.UI/tests/Form.Test.cpp", '#include "SQL.Clauses.h"\n#include "DB.Firebird.h"\n', 0),
        ("src/ui/hr/Tessaly.DataImport/testing/Fixture.cpp", '#include "DB.Firebird.h"\n', 0),
        ("src/tiers/hr/Tessaly.HR.Reads/HR.Reads.cpp", '#include "SQL.Clauses.h"\n#include "DB.Firebird.h"\n', 0),
    ]
    wrong += [f"{rel}: {text.strip()}" for rel, text, n in screens if len(data_layer_uses_in(rel, text)) != n]
    held = [
        (form, "IDBConnectionPtr FConn;\n", 1),
        (form, "const auto c = DataSnapReadConnection(*broker);\n", 1),
        (form, "Read(DataSnapPlainConnection(DataSnapReadConnection(b)));\n", 2),
        (form, "auto db = TPayrollDB::Open(name);\n", 1),
        (form, "return processorBroker->GetConnection();\n", 1),
        (form, "// reads through the user's read connection (DataSnapReadConnection)\nIDataSnapBrokerPtr FBroker;\n", 0),
        (form, "const TPayrollCompanyPtr company = TPayrollCompany::Open(name);\n", 0),
        ("src/ui/hr/Tessaly.HR.UI/tests/Form.Test.cpp", "IDBConnectionPtr db = Seed->Db;\n", 0),
        ("src/tiers/hr/Tessaly.HR.Reads/HR.Reads.cpp", "IDBConnectionPtr c = DataSnapReadConnection(broker);\n", 0),
    ]
    wrong += [f"{rel}: {text.strip()}" for rel, text, n in held if len(connection_uses_in(rel, text)) != n]
    # A tree of its own: the running side, a tier's header of meaning and one
    # that carries the running side, and screens planting each kind of way round.
    tree = [
        ("framework/db/DB.Intf.h", "class IDBConnection;\nusing IDBConnectionPtr = std::shared_ptr<IDBConnection>;\n"),
        ("framework/db/DB.Connection.h", '#include "DB.Intf.h"\nclass IDBConnection {\n};\n'),
        ("framework/db/DB.RowLock.h", '#include "DB.Connection.h"\nclass TDBRowLock {\n};\n'),
        ("src/tiers/hr/Tessaly.HR.Reads/HR.Reads.h", '#include "DB.Intf.h"\nTEmployeeRows ReadEmployees(const IDBConnectionPtr& c);\n'),
        ("src/tiers/hr/Tessaly.HR.Reads/HR.Store.h", '#include "DB.Connection.h"\n'),
        ("src/ui/hr/Tessaly.HR.UI/Clean.cpp", '#include "HR.Reads.h"\n// #include "DB.Connection.h"\nconst QString t = "#include \\"DB.RowLock.h\\"";\n'),
        ("src/ui/hr/Tessaly.HR.UI/tests/Form.Test.cpp", '#include "DB.Connection.h"\nconn->StartTransaction();\n'),
        ("src/ui/hr/Tessaly.HR.UI/Made.cpp", '#include "HR.Store.h"\nconst QString t = QStringLiteral("SEL") + "ECT * FR" + "OM HR_EMP";\nconn->Open(t);\n'),
        ("src/ui/hr/Tessaly.HR.UI/Tx.cpp", '#include "../../../framework/db/DB.Connection.h"\nconst auto tx = conn->StartTransaction();\n'),
        ("src/ui/hr/Tessaly.HR.UI/Lock.cpp", '#include "DB.RowLock.h"\nTDBRowLock lock(conn, "SY_REGISTRY", key);\n'),
        ("src/ui/hr/Tessaly.HR.UI/Text.cpp", '#include "HR.Reads.h"\nclass TTextSelect final : public TInterfacedObject, public virtual ISQLSelectClause {\n};\n'),
    ]
    expected = {"Made.cpp": 1, "Tx.cpp": 1, "Lock.cpp": 1, "Text.cpp": 1}
    got = {}
    for fault in running_side_faults(tree):
        name = fault.split(" ", 1)[0].split(":")[0].rsplit("/", 1)[-1]
        got[name] = got.get(name, 0) + 1
    wrong += [f"running side: {name} {got.get(name, 0)} faults, {n} expected" for name, n in sorted(expected.items()) if got.get(name, 0) != n]
    wrong += [f"running side: {name} judged" for name in sorted(set(got) - set(expected))]
    # Every form an include takes, each reaching the running side once; and
    # what only looks like an include.
    forms = [
        ("Angle.cpp", '#include <DB.RowLock.h>\n', 1),
        ("Macro.cpp", '#define LOCK "DB.RowLock.h"\n#include LOCK\n', 1),
        ("MacroNext.cpp", '#define LOCK <DB.RowLock.h>\n#include_next LOCK\n', 1),
        ("Next.cpp", '#include_next "DB.RowLock.h"\n', 1),
        ("Import.cpp", '#import "../../../../framework/db/DB.Connection.h"\n', 1),
        ("ImportAngle.cpp", '#import <DB.RowLock.h>\n', 1),
        ("Digraph.cpp", '%:include <DB.RowLock.h>\n', 1),
        ("Spliced.cpp", '#inc\\\nlude "DB.RowLock.h"\n', 1),
        ("Commented.cpp", '# /* a lock */ include"DB.RowLock.h"\n', 1),
        ("Tight.cpp", '#include"DB.RowLock.h"\n', 1),
        ("Indented.cpp", '#ifdef X\n  #  include "DB.RowLock.h"\n#endif\n', 1),
        ("Source.cpp", '#include "../../../tiers/hr/Tessaly.HR.Reads/HR.Store.cpp"\n', 1),
        ("AfterText.cpp", 'const char* s = "/*";\n#include "DB.RowLock.h"\n// */\n', 1),
        ("InComment.cpp", '/*\n#include "DB.RowLock.h"\n*/\n// #import "DB.RowLock.h"\n', 0),
        ("InRawText.cpp", 'const char* t = R"(\n#include "DB.RowLock.h"\n)";\n', 0),
        ("Separator.cpp", "const int n = 1'000;\n#include \"HR.Reads.h\"\nconst char c = '#';\n", 0),
    ]
    planted = tree + [("src/tiers/hr/Tessaly.HR.Reads/HR.Store.cpp", '#include "DB.Connection.h"\n')]
    planted += [("src/ui/hr/Tessaly.HR.UI/" + name, text) for name, text, n in forms]
    got = {}
    for fault in running_side_faults(planted):
        name = fault.split(" ", 1)[0].split(":")[0].rsplit("/", 1)[-1]
        got[name] = got.get(name, 0) + 1
    wrong += [f"running side: {name} {got.get(name, 0)} faults, {n} expected" for name, text, n in forms if got.get(name, 0) != n]
    if includes_in('#include "A.h"\n#include_next <B.h>\n#import "../C.h"\n%:include"D.h"\n') != [('"', "A.h"), ("<", "B.h"), ('"', "../C.h"), ('"', "D.h")]:
        wrong.append("includes: " + repr(includes_in('#include "A.h"\n#include_next <B.h>\n#import "../C.h"\n%:include"D.h"\n')))
    running = running_headers(tree)
    if running != {"framework/db/DB.Connection.h", "framework/db/DB.RowLock.h", "src/tiers/hr/Tessaly.HR.Reads/HR.Store.h"}:
        wrong.append(f"running headers: {sorted(running)}")
    # Two headers that include each other, one of them the running side's:
    # both reach it, whichever comes first.
    cycle = [("src/x/A.h", '#include "B.h"\n#include "DB.Connection.h"\n'), ("src/x/B.h", '#include "A.h"\n'), ("framework/db/DB.Connection.h", "")]
    for order in (cycle, cycle[::-1]):
        if running_headers(order) != {"src/x/A.h", "src/x/B.h", "framework/db/DB.Connection.h"}:
            wrong.append(f"running headers of a cycle: {sorted(running_headers(order))}")
    screens, data = Target("S\tOBJECT_LIBRARY\tsrc/ui/hr\t\t\t\t\t\t\t\tON"), Target("D\tOBJECT_LIBRARY\tsrc/tiers/hr\t\t\t\t\t\t\t\t")
    compiled = [{"command": "c++ -I/t/framework/base -I/t/framework/db -o src/ui/CMakeFiles/S.dir/a.o -c a.cpp"},
                {"command": "c++ -I/t/framework/db -o src/tiers/CMakeFiles/D.dir/b.o -c b.cpp"},
                {"command": "c++ -I/t/src/tiers/hr/Tessaly.HR.Reads -o src/ui/CMakeFiles/S.dir/c.o -c c.cpp"}]
    paths = include_path_faults(compiled, {"S": screens, "D": data}, running, "/t")
    if len(paths) != 2 or any(not f.startswith("S ") for f in paths):
        wrong.append(f"include paths: {paths}")
    made = syntax_only("/usr/bin/c++ -DX -I/t/a -MD -MT o.o -MF o.d -Winvalid-pch -include /b/pch.hxx -o o.o -c /t/a/a.cpp", "/p/P.cpp")
    if made != ["/usr/bin/c++", "-DX", "-I/t/a", "-fsyntax-only", "-x", "c++", "/p/P.cpp"]:
        wrong.append(f"planted compile: {made}")
    picked = compile_entries([{"file": "a", "command": "c++ -I/t/framework/db -I/t/framework/datasnap -o x/CMakeFiles/S.dir/a.o"},
                              {"file": "b", "command": "c++ -I/t/framework/db/running -I/t/framework/datasnap/running -o x/CMakeFiles/T.dir/b.o"},
                              {"file": "c", "command": "c++ -I/t/framework/db/running -I/t/framework/datasnap/running -o x/CMakeFiles/D.dir/c.o"}],
                             {"S": screens, "T": Target("T\tEXECUTABLE\tsrc/tiers/hr/tests\tGTest::gtest\t\t\t\t\t\t\t"),
                              "D": Target("D\tSHARED_LIBRARY\tsrc/tiers/hr\t\t\t\t\t\t\t\t")})
    if [e and e["file"] for e in picked] != ["a", "c"]:
        wrong.append(f"planted compile's commands: {picked}")
    internals = [
        ("src/tiers/hr/Tessaly.HR.Reads/HR.Reads.cpp", "framework/db/DB.Firebird.Session.h", 1),
        ("framework/datasnap/DataSnap.Server.cpp", "framework/db/DB.Firebird.Engine.h", 1),
        ("src/tiers/hr/Tessaly.HR.Reads/HR.Reads.cpp", "framework/db/DB.Firebird.h", 0),
        ("framework/db/DB.Firebird.cpp", "framework/db/DB.Firebird.Connection.h", 0),
        ("framework/db/tests/DB.Firebird.Test.cpp", "framework/db/DB.Firebird.Prepared.h", 0),
    ]
    wrong += [f"{rel} including {target}" for rel, target, n in internals if len(engine_internals_faults(rel, target)) != n]
    screen = os.path.join("src", "ui", "payroll", "Tessaly.Payroll.GUI", "Form.cpp")
    formats = [
        ('edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));', 1),
        ('return t.toString(QStringLiteral("hh:mm AP"));', 1),
        ('d->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));', 1),
        ('columns.back().DisplayFormat = QStringLiteral("hh:nn ampm");', 1),
        ('return at.toString(QStringLiteral("HH:mm"));', 1),
        ('return at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));', 0),
        ('.SetRaw(8, now.toString(QStringLiteral("HH:mm:ss")))', 0),
        ('return d.toString(QStringLiteral("ddMMyyyy"));', 0),
        ('// shown "dd/MM/yyyy"', 0),
        ('Column("TimeInMinute", "Time (h:mm)", false);', 0),
        ('return d.toString(TDisplayFormat::Date());', 0),
        ('title = date.toString(QStringLiteral("dd MMM yyyy"));', 1),
        ('return QLocale().toString(d, QStringLiteral("d-M-yy"));', 1),
        ('edit->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));', 1),
        ('const QString kShape = QStringLiteral("dd.MM.yyyy");', 1),
        ('return d.toString(QStringLiteral("yyyy/MM/dd"));', 0),
        ('return QLocale::c().toString(d, QStringLiteral("MMMM yyyy"));', 0),
        ('c.DisplayFormat = QStringLiteral(",0.00");', 1),
        ('return FormatFloat(QStringLiteral("#,##0.00"), amount);', 1),
        ('column("Amount", ",0.00;-,0.00;-");', 1),
        ('QStringLiteral(R"(<text x="1" w="20" field="Main.Net" pattern=",0.00;(,0.00)"/>)")', 1),
        ('QStringLiteral(R"(<text x="1" w="20" field="Main.Net" pattern="Amount"/>)")', 0),
        ('c.DisplayFormat = QStringLiteral("0.00");', 0),
        ('c.DisplayFormat = TDisplayFormat::Amount();', 0),
    ]
    wrong += [f"{screen}: {text}" for text, n in formats if len(display_formats_in(screen, text)) != n]
    wrong += [f"{rel}: a format judged where it may be spelt" for rel in (DISPLAY_FORMAT_HOME, os.path.join("src", "ui", "X", "tests", "Y.cpp"))
              if display_formats_in(rel, 'QStringLiteral("dd/MM/yyyy")')]
    if display_formats_in(os.path.join("src", "ui", "ta", "Tessaly.TA.UI", "masters", "TA.Time.Box.cpp"), '{ "HH:mm", "HH:MM" }') != []:
        wrong.append("TA.Time.Box.cpp: a layout named with why judged a display format")
    commands = guids_in('inline constexpr char16_t ar_Open_Payroll[] = u"{274822BA-E11A-461A-A00D-43E53D68D876}";')
    typed = [
        ('PrintRun("{274822BA-E11A-461A-A00D-43E53D68D876}", setup);', 1),
        ('constexpr char kOpen[] = "274822ba-e11a-461a-a00d-43e53d68d876";', 1),
        ('Execute(QStringLiteral("274822BAE11A461AA00D43E53D68D876"));', 1),
        ('Execute(QString::fromUtf16(ar_Open_Payroll));', 0),
        ('TESSALY_EXPORT_C void Command_274822BAE11A461AA00D43E53D68D876(TCommandCall& call);', 0),
        ('// opens {274822BA-E11A-461A-A00D-43E53D68D876}', 0),
        ('const QString form = QStringLiteral("{11111111-2222-3333-4444-555555555555}");', 0),
    ]
    wrong += [f"{screen}: {text}" for text, n in typed if len(command_guid_literals_in(screen, text, commands)) != n]
    if command_guid_literals_in(os.path.join("src", "ui", "X", "tests", "Y.cpp"), '"{274822BA-E11A-461A-A00D-43E53D68D876}"', commands):
        wrong.append("a command GUID judged in a test")
    guid = '"{6CF55F42-6371-47A5-A34C-B2BC5CCD9892}"'
    twice = [
        ("two sources", [("src/core/A/A.h", f"inline constexpr char kPolicy[] = {guid};"), ("src/my/B/B.cpp", f"if (row.Script == u{guid})")], 1),
        ("bare and lower case", [("src/core/A/A.h", f"const QString k = QStringLiteral({guid});"),
                                 ("src/ui/C/C.cpp", 'Open("6cf55f4263714 7a5a34cb2bc5ccd9892".remove(u\' \'));'.replace("4 7", "47"))], 1),
        ("one source twice", [("src/core/A/A.cpp", f"f({guid});\ng({guid});")], 0),
        ("a test, a fixture, a verification package", [("src/core/A/A.h", f"k = {guid};"), ("src/core/A/tests/A.Test.cpp", f"EXPECT_EQ(k, {guid});"),
                                                        ("src/core/A/testing/Fix.cpp", f"k = {guid};"), ("src/verify/V/V.cpp", f"k = {guid};")], 0),
        ("a comment", [("src/core/A/A.h", f"k = {guid};"), ("src/ui/C/C.cpp", "// the policy {6CF55F42-6371-47A5-A34C-B2BC5CCD9892}")], 0),
    ]
    wrong += [f"typed GUIDs: {name}" for name, files, n in twice if len(typed_guid_faults(files)) != n]
    classes = [
        ("one name in two libraries", [("a/A.h", "class TX : public virtual IX {\n};\n"), ("b/B.h", "struct TX {\n    int F;\n};\n")], 1),
        ("a template and a class", [("a/A.h", "template <class T>\nclass TX : public TBase<T> {\n};\n"), ("b/B.h", "class TX {};\n")], 1),
        ("capitals before final", [("a/A.h", "class TPI_EPF final : public TPI_Kind<IPI_EPF, -1> { using TPI_Kind::TPI_Kind; };\n"),
                                   ("b/B.h", "class TPI_EPF {\n};\n")], 1),
        ("an export macro, a namespace closed before", [("a/A.h", "class TESSALY_LOCAL TX {\n};\n"), ("b/B.h", "namespace Bank_A {\n}\nclass TX {\n};\n")], 1),
        ("one namespace in two files", [("a/A.h", "namespace Bank_A {\nclass TX {};\n}\n"), ("b/B.h", "namespace Bank_A {\nstruct TX {\n};\n}\n")], 1),
        ("a namespace each", [("a/A.h", "namespace Bank_A {\nclass TX {};\n}\n"), ("b/B.h", "namespace Bank_B::Giro {\nclass TX {};\n}\nclass TY {};\n"),
                              ("c/C.h", "class TX {};\n"), ("d/D.h", "namespace Bank_B {\nclass TY {};\n}\n")], 0),
        ("anonymous, nested, local", [("a/A.cpp", "namespace {\nstruct TX {};\n}\n"), ("c/C.cpp", "struct TX {};\n"),
                                      ("b/B.h", "class TY {\n    struct TX {};\n};\nvoid f()\n{\n    struct TX {};\n}\n")], 0),
        ("declarations, a specialization, an enum", [("a/A.h", "class TX;\ntemplate <>\nstruct std::hash<TX> {\n};\nenum class TX2 {\n    A,\n};\n"),
                                                     ("b/B.h", "class TX final : public TBase<TX, -1> {\n};\nclass TX2 {\n};\n")], 0),
        ("comments and texts", [("a/A.h", "// class TX {\nconst char* k = \"struct TX {\";\n/* struct TX { */\n"), ("b/B.h", "class TX {\n};\n")], 0),
        ("one header", [("a/A.h", "class TX {\n};\n"), ("a/A.h", "class TX {\n};\n")], 0),
    ]
    wrong += [f"classes: {name}" for name, files, n in classes if len(class_name_faults(files)) != n]
    silenced = [
        ("src/reports/X/tests/CMakeLists.txt", "target_compile_options(X.Test PRIVATE -Wno-missing-field-initializers)\n", 1),
        ("src/x/CMakeLists.txt", "set_source_files_properties(a.cpp PROPERTIES COMPILE_OPTIONS -w)\n", 1),
        ("src/x/CMakeLists.txt", "# -Wno-unused-parameter is the tree's\ntarget_compile_options(X PRIVATE -Wall -Wno-error=foo)\n", 1),
        ("src/x/CMakeLists.txt", "target_compile_options(X PRIVATE -Wall -fno-devirtualize -Wl,--no-undefined)\n", 0),
        ("src/x/A.cpp", "#pragma GCC diagnostic push\n#pragma GCC diagnostic ignored \"-Wdangling-else\"\n", 1),
        ("src/x/A.cpp", '_Pragma("GCC diagnostic ignored \\"-Wshadow\\"")\n', 1),
        ("src/x/A.cpp", "// #pragma GCC diagnostic ignored\nconst char* t = \"-Wno-x\";\n", 0),
        (WARNINGS_HOME, "set(TESSALY_WARNINGS -Wall -Wextra -Wno-unused-parameter)\n", 0),
    ]
    wrong += [f"silenced warnings: {rel}: {text.strip()}" for rel, text, n in silenced if len(silenced_warnings_in(rel, text)) != n]
    s_target, d_target = Target("S\tOBJECT_LIBRARY\tsrc/ui/hr\t\t\t\t\t\t\t\tON"), Target("D\tOBJECT_LIBRARY\tsrc/tiers/hr\t\t\t\t\t\t\t\t")
    werror = werror_faults([{"command": "c++ -Wall -o src/ui/CMakeFiles/S.dir/a.o -c a.cpp"}, {"command": "c++ -Wall -o src/tiers/CMakeFiles/D.dir/b.o -c b.cpp"},
                            {"command": "c++ -Wall -Werror -o src/ui/CMakeFiles/S.dir/c.o -c c.cpp"}], {"S": s_target, "D": d_target})
    if len(werror) != 1 or not werror[0].startswith("S "):
        wrong.append(f"-Werror: {werror}")
    guides = [
        ("a line too long", b"# Recipes\n" + b"x" * (GUIDE_LINE + 1) + b"\n", 1),
        ("a line at the bound", b"# Recipes\n" + b"x" * GUIDE_LINE + b"\n", 0),
        ("too large", b"x\n" * 1024, 1),
    ]
    wrong += [f"guide: {name}" for name, data, n in guides if len(guide_faults("RECIPES.md", data, 2048, "")) != n]
    for w in wrong:
        print(f"self-test: misjudged {w}")
    return 1 if wrong else 0


# The guides at the tree's top, each held under its size: HACKING.md (the
# layout and the conventions) and RECIPES.md (the places the commonest
# changes touch, with the checks that fail when one is missed).
GUIDES = (
    ("HACKING.md", 25 * 1024, "a unit's behaviour goes in its header comment"),
    ("RECIPES.md", 25 * 1024, "a step names its places and its check; what a unit does goes in its header comment"),
)
GUIDE_LINE = 300


def guide_faults(name, data, limit, why):
    faults = []
    if len(data) >= limit:
        faults.append(f"{name} is {len(data)} bytes, {limit} at most: {why}")
    for i, line in enumerate(data.decode("utf-8").split("\n"), 1):
        if len(line) > GUIDE_LINE:
            faults.append(f"{name}:{i} is {len(line)} characters long, {GUIDE_LINE} at most")
    return faults


def check_guide(root):
    faults = []
    for name, limit, why in GUIDES:
        path = os.path.join(root, name)
        if not os.path.isfile(path):
            faults.append(f"{name} is missing from the tree's top")
            continue
        faults += guide_faults(name, open(path, "rb").read(), limit, why)
    return faults


YEARS_HEADER = "src/my/Tessaly.PayrollMY/model/Payroll.MY.Processor.AddOn.h"
RANGE_OF_YEARS = re.compile(r"\bRANGE\s+(?:19|20)\d\d\b")


def year_bound_patterns(last):
    """What bounds a table or a choice at the literal last statute year: a
    comparison that singles out the years up to it or after it (either way
    round, or with the year after it), a clamp or min to it, a case of it, a
    row running from a year to it, a name given it (a constant, a variable, an
    enumerator, a default, a macro: whatever the comparisons with the name
    then say). A year newer than the last would fall outside them; a table
    keyed by the year each row starts in, read downwards, has none, and a
    rule from a year (>= it) is no bound."""
    L, N = str(last), str(last + 1)
    return [re.compile(p) for p in (
        r"(?:==|<=|!=|>(?!=))\s*" + L + r"\b", r"\b" + L + r"\s*(?:==|>=|!=|<(?!=))", r"(?:<|>=)\s*" + N + r"\b",
        r"\b" + N + r"\s*(?:>(?!=)|<=)",
        r"\bclamp\([^;]*,\s*" + L + r"\s*\)", r"\bmin\([^;]*\b" + L + r"\s*\)",
        r"\bcase\s+" + L + r"\s*:", r"\b(?:19|20)\d\d\s*,\s*" + L + r"\s*\}",
        r"\b(?!return\b)[A-Za-z_]\w*\s*(?:=\s*|\{\s*)" + L + r"\s*[;},)]",
        r"#\s*define\s+\w+\s+\(?" + L + r"\b")]


def year_bounds_in(rel, body, last):
    # The year plug-ins name their own year; tests, their fixtures, benchmarks
    # and worked examples name the years they check; the one list holds the
    # last year.
    parts = rel.split(os.sep)
    if (rel.startswith(os.path.join("src", "my", "years")) or rel.startswith(os.path.join("src", "verify")) or "tests" in parts or "testing" in parts
            or parts[0] == "bench" or rel.replace(os.sep, "/") == YEARS_HEADER):
        return []
    faults = []
    for pattern in year_bound_patterns(last):
        for m in pattern.finditer(body):
            line = body.count("\n", 0, m.start()) + 1
            faults.append(f"{rel}:{line} bounds the years at {last} ({m.group(0).strip()}): key the table by the year each row starts in, read downwards")
    return faults


def check_statute_years(root):
    text = open(os.path.join(root, YEARS_HEADER), encoding="utf-8").read()
    last = re.search(r"static constexpr int LastYear = (\d+);", text)
    if not last:
        return [f"{YEARS_HEADER} declares no LastYear"]
    # A walk of the years to the literal last one would leave a new year out.
    walk = re.compile(r"\bfor\s*\([^;]*;\s*\w+\s*(?:<=\s*" + last.group(1) + r"|<\s*" + str(int(last.group(1)) + 1) + r")\s*;")
    faults = []
    for top in ("framework", "src", "bench", "cmake"):
        for folder, _, names in os.walk(os.path.join(root, top)):
            for n in sorted(names):
                rel = os.path.relpath(os.path.join(folder, n), root)
                if n == "CMakeLists.txt" or n.endswith(".cmake"):
                    for m in RANGE_OF_YEARS.finditer(open(os.path.join(root, rel), encoding="utf-8").read()):
                        faults.append(f"{rel} loops over {m.group(0)}: the statute years are TESSALY_STATUTE_YEARS")
                elif n.endswith((".h", ".cpp")):
                    body = open(os.path.join(root, rel), encoding="utf-8", errors="replace").read()
                    for m in walk.finditer(body):
                        line = body.count("\n", 0, m.start()) + 1
                        faults.append(f"{rel}:{line} walks the years to {last.group(1)}: walk to TPayrollProcessorFactory::LastYear")
                    faults += year_bounds_in(rel, body, int(last.group(1)))
    return faults


EMPLOYEE_INTF = "src/core/Tessaly.HRBO/HR.BO.Employee.Intf.h"
EMPLOYEE_FIELDS = "src/tiers/hr/Tessaly.HRBO.impl/HR.BO.Employee.Fields.h"
SCHEMA = "src/core/Tessaly.resource/Payroll.Schema.cpp"
EMPLOYEE_DSM = "src/tiers/hr/Tessaly.HR.DSM/HR.Employee.DSM.cpp"
# A field the server module makes of a column's bit: (column, field, bit).
OPTION_FIELD = re.compile(r'TDSPRule_IntegerOptions>\([^,]+,[^,]+,\s*QStringLiteral\("(\w+)"\),\s*QStringLiteral\("(\w+)"\)')


def class_body(text, name):
    m = re.search(r"\bclass\s+(?:TESSALY_\w+\s+)?" + name + r"\b[^{;]*\{(.*?)\n\};", text, re.S)
    return m.group(1) if m else ""


def check_employee_fields(root):
    faults = []
    intf = class_body(open(os.path.join(root, EMPLOYEE_INTF), encoding="utf-8").read(), "IBO_HR_EMP")
    props = re.findall(r"virtual\s+[\w:<>]+\s+Get(\w+)\(\)\s*=\s*0;", intf)
    setters = set(re.findall(r"virtual\s+void\s+Set(\w+)\(", intf))
    schema = open(os.path.join(root, SCHEMA), encoding="utf-8").read()
    table = re.search(r'Table\("HR_EMP",.*?\n\s*\}\)', schema, re.S)
    columns = {c.lower() for c in re.findall(r'^\s*\w+\("(\w+)"', table.group(0) if table else "", re.M)}
    dsm = open(os.path.join(root, EMPLOYEE_DSM), encoding="utf-8").read()
    columns |= {field.lower() for column, field in OPTION_FIELD.findall(dsm) if column.lower() in columns}
    if not props or not columns:
        return [f"{EMPLOYEE_INTF} or {SCHEMA} no longer declares the employee record as this check reads it"]
    fields_path = os.path.join(root, EMPLOYEE_FIELDS)
    fields = class_body(open(fields_path, encoding="utf-8").read(), "TBO_HR_EMP") if os.path.exists(fields_path) else None
    for p in props:
        if p.lower() not in columns:
            faults.append(f"IBO_HR_EMP::Get{p} has no column {p} in HR_EMP ({SCHEMA})")
        if fields is None:
            continue
        if not re.search(r"\bGet" + p + r"\(\)\s*override\s*\{\s*return\s+Get\w+\(QStringLiteral\(\"" + p + r'"\)\)', fields):
            faults.append(f"TBO_HR_EMP::Get{p} ({EMPLOYEE_FIELDS}) does not read the field {p}")
        if p in setters and not re.search(r"\bSet" + p + r"\([^)]*\)\s*override\s*\{\s*Set\w+\(QStringLiteral\(\"" + p + r'"\)', fields):
            faults.append(f"TBO_HR_EMP::Set{p} ({EMPLOYEE_FIELDS}) does not write the field {p}")
    for s_ in sorted(setters - set(props)):
        faults.append(f"IBO_HR_EMP::Set{s_} has no getter: a property is read and written")
    return faults


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    if sys.argv[1] == "--compile":
        faults = check_planted_compiles(read_graph(sys.argv[2]), os.path.dirname(os.path.abspath(sys.argv[2])))
        for f in faults:
            print(f)
        if faults:
            print(f"{len(faults)} faults", file=sys.stderr)
            return 1
        print(f"The compiler holds the screens to their side: each of {len(PLANTED_COMPILES)} planted sources compiles or fails in a screen's"
              " target and in the data side's as its case says.")
        return 0
    graph, root = sys.argv[1], sys.argv[2]
    targets = read_graph(graph)
    faults = (check_links(targets) + check_includes(root) + check_class_names(root) + check_tests_folders(root) + check_statement_texts(root) + check_screen_data_layer(root)
              + check_screen_connections(root) + check_running_side(root)
              + check_country_neutral_core(root)
              + check_used_links(targets, root, os.path.dirname(os.path.abspath(graph)))
              + check_guide(root) + check_statute_years(root) + check_employee_fields(root) + check_display_formats(root) + check_command_guids(root)
              + check_typed_guids(root) + check_screen_include_paths(targets, root, os.path.dirname(os.path.abspath(graph)))
              + check_silenced_warnings(root))
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} faults", file=sys.stderr)
        return 1
    print("Layers hold: no target links, and no source includes, a higher layer; every link is used; no two headers share a name, no two classes; the engine's internals stay in framework/db; no screen holds a statement text, uses the statement builder, holds or opens a connection or reaches the running side of the database, whose folders no screens' target searches, which compile with -Werror; no warning is turned off outside cmake/Tessaly.cmake; dates and times show as TDisplayFormat names them; no screen types a command's GUID, no GUID is typed in two production sources; core names no Malaysian class or header; the guide and the recipes are short and hold.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
