#!/usr/bin/env python3
"""Reports modules (a .cpp with its .h) of the program's folders that include each other in a circle.

A module is a file's folder and name without its extension; an include of one of the program's
headers is an edge from the including file's module to the header's. Prints each circle found
and exits 1, or prints nothing and exits 0.
"""
import os
import re
import sys

FOLDERS = ["app", "content", "settings", "view", "navigate", "select"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def modules(root):
    edges = {}
    for folder in FOLDERS:
        for name in sorted(os.listdir(os.path.join(root, folder))):
            if not name.endswith((".cpp", ".h")):
                continue
            module = folder + "/" + os.path.splitext(name)[0]
            with open(os.path.join(root, folder, name), encoding="utf-8") as source:
                for header in INCLUDE.findall(source.read()):
                    target = os.path.splitext(header)[0]
                    if target.split("/")[0] in FOLDERS and target != module:
                        edges.setdefault(module, set()).add(target)
            edges.setdefault(module, set())
    return edges


def circles(edges):
    """Strongly connected components of more than one module (Tarjan)."""
    index, low, stack, on, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on.add(node)
        for next_node in sorted(edges.get(node, ())):
            if next_node not in index:
                visit(next_node)
                low[node] = min(low[node], low[next_node])
            elif next_node in on:
                low[node] = min(low[node], index[next_node])
        if low[node] == index[node]:
            part = []
            while True:
                member = stack.pop()
                on.discard(member)
                part.append(member)
                if member == node:
                    break
            if len(part) > 1:
                found.append(sorted(part))

    sys.setrecursionlimit(10000)
    for node in sorted(edges):
        if node not in index:
            visit(node)
    return found


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    found = circles(modules(root))
    for part in found:
        print("include circle: " + ", ".join(part))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
