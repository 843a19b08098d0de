#!/usr/bin/env python3
"""Checks the contents of a release archive and unpacks it:

    check_package.py ARCHIVE VERSION RESOURCE_SCRIPT SOURCE_ROOT UNPACK_FOLDER

The archive must hold exactly Pelmora-VERSION/ with Pelmora.exe, readme.txt and LICENSE.txt; both
texts code page 932 with CR LF line ends only; the readme naming the version and every menu item
of the resource script as the menu shows it; the program a stripped x64 PE file with no link time
and no path of the source tree in it. Prints one line a failure and ends with 1 after any."""
import os
import re
import struct
import sys
import zipfile

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("check-package: FAIL: " + message)


def check_text(name, data):
    try:
        text = data.decode("cp932")
    except UnicodeDecodeError as error:
        check(False, f"{name} is not code page 932 text: {error}")
        return ""
    check(data.endswith(b"\r\n"), f"{name} does not end with CR LF")
    check(data.count(b"\n") == data.count(b"\r\n") and data.count(b"\r") == data.count(b"\r\n"),
          f"{name} has a line end other than CR LF")
    return text


def menu_texts(resource_script):
    """The texts of the menu items as the menu shows them: without the & before a mnemonic, and
    an item's key (after its tab) apart from its name, as the menu sets it at the right."""
    with open(resource_script, encoding="utf-8") as source:
        script = source.read()
    menu = script[script.index(" MENU\n"):script.index("\nEND\n", script.index(" MENU\n"))]
    texts = []
    for text in re.findall(r'(?:POPUP|MENUITEM)\s+"([^"]*)"', menu):
        texts.extend(part for part in text.replace("&", "").split("\\t") if part)
    return texts


def check_program(data, source_root):
    check(data[:2] == b"MZ", "Pelmora.exe is not a PE file")
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    check(data[pe:pe + 4] == b"PE\0\0", "Pelmora.exe has no PE header")
    machine, sections, stamp, symbols_at, symbols = struct.unpack_from("<HHIII", data, pe + 4)
    optional_size = struct.unpack_from("<H", data, pe + 20)[0]
    check(machine == 0x8664, f"Pelmora.exe is not an x64 program (machine {machine:#x})")
    check(stamp == 0, f"Pelmora.exe carries a link time ({stamp})")
    check(symbols_at == 0 and symbols == 0, "Pelmora.exe is not stripped: it has a symbol table")
    table = pe + 24 + optional_size
    for i in range(sections):
        name = data[table + 40 * i:table + 40 * i + 8].rstrip(b"\0").decode("latin-1")
        check(not name.startswith(".debug") and not name.startswith("/"),
              f"Pelmora.exe is not stripped: it has the section {name}")
    check(source_root.encode() not in data, f"Pelmora.exe holds the build path {source_root}")


def main():
    archive, version, resource_script, source_root, unpack = sys.argv[1:6]
    folder = f"Pelmora-{version}/"
    expected = [folder + "Pelmora.exe", folder + "readme.txt", folder + "LICENSE.txt"]
    with zipfile.ZipFile(archive) as package:
        names = package.namelist()
        check(sorted(names) == sorted(expected), f"the archive lists {names}, not {expected}")
        contents = {name: package.read(name) for name in names}
        readme = check_text("readme.txt", contents.get(folder + "readme.txt", b""))
        licence = check_text("LICENSE.txt", contents.get(folder + "LICENSE.txt", b""))
        check("MIT License" in licence and "Pelmora contributors" in licence,
              "LICENSE.txt is not the MIT licence of the Pelmora contributors")
        check(f"Version {version}" in readme, f"readme.txt does not name version {version}")
        for text in menu_texts(resource_script):
            check(text in readme, f"readme.txt does not name the menu item {text}")
        check_program(contents.get(folder + "Pelmora.exe", b"MZ" + b"\0" * 0x40), source_root)
        os.makedirs(unpack)  # a fresh folder: fails if it is there already
        package.extractall(unpack)
    print("check-package: " + ("FAIL" if failures else f"PASS: {len(expected)} files in {folder}"))
    sys.exit(1 if failures else 0)


main()
