#!/usr/bin/env python3
"""Writes a zip archive that depends only on its inputs: the entries in the order given, every
entry dated with the same time (seconds since 1970, UTC), fixed permissions, no extra fields.

    dist_zip.py ARCHIVE SECONDS NAME=FILE...
A NAME ending in .exe is marked executable (0755), the others 0644."""
import os
import sys
import time
import zipfile


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    archive, seconds, entries = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    # A zip time has no zone and two-second steps, and cannot be earlier than 1980.
    stamp = time.gmtime(max(seconds, 315532800))[:6]
    partial = archive + ".part"
    with zipfile.ZipFile(partial, "w") as out:
        for entry in entries:
            name, _, path = entry.partition("=")
            info = zipfile.ZipInfo(name, date_time=stamp)
            info.create_system = 3  # Unix, so that the permission bits below are read
            mode = 0o755 if name.endswith(".exe") else 0o644
            info.external_attr = (0o100000 | mode) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as source:
                out.writestr(info, source.read(), compresslevel=9)
    os.replace(partial, archive)


main()
