#!/usr/bin/env python3
"""The layering check: a lower layer never links or includes a higher one.

    check_layers.py <build>/link-graph.txt <source tree>

The layers, lowest first: framework/, src/core/, src/my/, src/tiers/,
src/reports/, src/ui/, src/verify/, bench/. A target may link only targets of
its own layer or a lower one (CMake's link graph, written at configure time by
cmake/LinkGraph.cmake, object libraries taken in as sources included); a
source file may include only headers of its own layer or a lower one. Widgets
(Qt Widgets, Print Support, or a target that links them) belong to the screens:
outside src/ui/, src/verify/, bench/ and the framework's screen areas nothing
links or includes them. A test program is held to its package's layer like
the package, but it may use the harness (HARNESS below) from any layer: the
program's name tables, by which it loads the real packages a company needs,
and the verification frame's throwaway company and pay-run helpers.

A test program also reads only its own package's tests/ folder: no build file
names another package's tests/, and no source includes a header found only
in another package's tests/. What several programs share is a *_testing
target of the package that owns it, in its testing/ folder.
"""
import os
import re
import sys

LAYERS = ["framework", "src/core", "src/my", "src/tiers", "src/reports", "src/ui", "src/verify", "bench"]
# The framework's screen areas: widgets are theirs.
SCREEN_AREAS = ["framework/ui", "framework/grid", "framework/lookup", "framework/report"]
SCREEN_LAYERS = ["src/ui", "src/verify", "bench"]
# The harness a test program of any layer may link, and the folders of its headers.
HARNESS = {"Tessaly.HostNames", "Tessaly.Payroll.testcase.Frame", "Tessaly.Payroll.testcase.Database",
           "Tessaly.Payroll.testcase.Trans"}
HARNESS_HEADERS = {"src/ui/shell/Tessaly/Host.Names.h"}
HARNESS_FOLDERS = ["src/verify/Tessaly.Payroll.testcase.Frame"]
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


def read_graph(path):
    targets = {}
    for line in open(path, encoding="utf-8"):
        name, kind, folder, links = (line.rstrip("\n").split("\t") + [""])[:4]
        deps = [d for d in (strip_genex(x) for x in links.split("|") if x) if d]
        targets[name] = (kind, folder, deps)
    return targets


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
        result = any(links_widgets(d, seen + (name,)) for d in targets[name][2])
        widgets[name] = result
        return result

    for name, (kind, folder, deps) in sorted(targets.items()):
        layer = layer_of(folder)
        if layer is None:
            continue
        is_test = "GTest::gtest" in deps or "GTest::gtest_main" in deps
        for dep in deps:
            if is_test and dep in HARNESS:
                continue
            if dep in targets:
                dep_layer = layer_of(targets[dep][1])
                if dep_layer is not None and dep_layer > layer:
                    faults.append(f"{name} ({folder}) links {dep} of the higher layer {LAYERS[dep_layer]}/")
            if not may_have_widgets(folder) and links_widgets(dep):
                faults.append(f"{name} ({folder}) links widgets through {dep}: only screens may")
    return faults


INCLUDE = re.compile(r'^\s*#\s*include\s+([<"])([^">]+)[">]', re.M)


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
                        headers.setdefault(n, rel)
    faults = []
    for rel in files:
        layer = layer_of(rel)
        if layer is None:
            continue
        text = open(os.path.join(root, rel), encoding="utf-8", errors="replace").read()
        for kind, name in INCLUDE.findall(text):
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
            target_layer = layer_of(target)
            if target_layer is not None and target_layer > layer:
                faults.append(f"{rel} includes {target} of the higher layer {LAYERS[target_layer]}/")
            elif not may_have_widgets(rel) and any(target.startswith(a + "/") for a in SCREEN_AREAS):
                faults.append(f"{rel} includes {target} of the screens")
    return faults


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
        for _, name in INCLUDE.findall(text):
            found = by_name.get(os.path.basename(name))
            if found and all(tests_owner(f) not in (None, own) for f in found):
                faults.append(f"{rel} includes {found[0]}, another package's tests/")
    return faults


def main():
    graph, root = sys.argv[1], sys.argv[2]
    faults = check_links(read_graph(graph)) + check_includes(root) + check_tests_folders(root)
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} layering faults", file=sys.stderr)
        return 1
    print("Layers hold: no target links, and no source includes, a higher layer.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
