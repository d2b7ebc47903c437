#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader sees of the running program, through AT-SPI, for the end-to-end tests.

    atspi.py click INSIDE NAME...  clicks with the mouse at the centre of each shown button NAME inside the
                                   widget named INSIDE, one after another, as found through AT-SPI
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
    """The shown widgets below acc; the menus are left out, as they are many and never what is sought."""
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None or child.getRoleName() == "menu bar" or not shown(child):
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
                        if match(acc):
                            return acc
        except Exception:  # the tree changes while it is read
            pass
        time.sleep(0.1)
    return None


def main(argv):
    command = argv[1]
    if command == "click":
        inside = argv[2]
        for name in argv[3:]:
            button = find(lambda a, n=name: a.getRoleName() == "push button" and a.name == n, inside)
            if button is None:
                print(f"no shown button '{name}' in '{inside}'", file=sys.stderr)
                return 1
            x, y, w, h = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            # Without --sync, which waits for a motion that never comes when the pointer is there already.
            subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "sleep", "0.05", "click", "1"],
                           check=True)
            time.sleep(0.1)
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
