"""The generators' output step: compares each generated file with the one under assets/Resources and writes
the ones that differ, or with --check only names them, so a stale checked-in file fails the check."""
import os
import sys

RESOURCES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets",
                                          "Resources"))


def write_changed(files, check):
    """`files`: (resource path without ".yaml", text). Writes every file whose text differs, unless `check`;
    returns the resource paths of those that differ."""
    stale = []
    for resource, text in files:
        full = os.path.join(RESOURCES, resource + ".yaml")
        old = None
        if os.path.exists(full):
            with open(full, encoding="utf-8") as f:
                old = f.read()
        if old == text:
            continue
        stale.append(resource)
        if not check:
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
    return stale


def main(argv, files, summary=""):
    """A generator's command line: writes `files`; with --check fails when a checked-in file differs."""
    check = "--check" in argv
    stale = write_changed(files, check)
    if check and stale:
        print("out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    print(f"{len(files)} files ({len(stale)} changed)" + (f", {summary}" if summary else ""))
    return 0
