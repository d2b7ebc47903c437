#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader sees of the running program, through AT-SPI, for the end-to-end tests.

    atspi.py click NAME [INSIDE]   clicks with the mouse at the centre of the shown button NAME (inside the
                                   widget named INSIDE, when given), as found through AT-SPI
    atspi.py label PREFIX          prints the text of the first shown label that begins with PREFIX
    atspi.py name ROLE PREFIX      the same for any role ("label", "push button", "filler")
Each waits up to five seconds for what it looks for and exits 1 when it does not appear.
"""
import subprocess
import sys
import time

import pyatspi


def shown(acc):
    states = acc.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def descendants(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "pimo":
            return app
    return None


def find(match, inside=None):
    deadline = time.time() + 5
    while time.time() < deadline:
        try:
            app = program()
            if app is not None:
                roots = [app]
                if inside:
                    roots = [a for a in descendants(app) if a.name == inside and shown(a)]
                for root in roots:
                    for acc in descendants(root):
                        if shown(acc) and match(acc):
                            return acc
        except Exception:  # the tree changes while it is read
            pass
        time.sleep(0.1)
    return None


def main(argv):
    command = argv[1]
    if command == "click":
        name, inside = argv[2], argv[3] if len(argv) > 3 else None
        button = find(lambda a: a.getRoleName() == "push button" and a.name == name, inside)
        if button is None:
            print(f"no shown button '{name}'", file=sys.stderr)
            return 1
        x, y, w, h = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click", "1"],
                       check=True)
        return 0
    if command in ("label", "name"):
        role, prefix = ("label", argv[2]) if command == "label" else (argv[2], argv[3])
        acc = find(lambda a: a.getRoleName() == role and a.name.startswith(prefix))
        if acc is None:
            print(f"no shown {role} beginning with '{prefix}'", file=sys.stderr)
            return 1
        print(acc.name)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
