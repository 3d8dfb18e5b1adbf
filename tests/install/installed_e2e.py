# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

"""Installs the build into a fresh prefix, moves the installed tree
elsewhere, and starts the installed program on a private desktop: it must
come up without the missing-sounds warning and open its own help page.

Usage (under dbus-run-session, with Debian's python3):
    installed_e2e.py CMAKE BUILD_DIR OUTPUT_DIR
The installed tree, the screenshots and the program's output stay in
OUTPUT_DIR for a person to look at."""

import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from desktop import Desktop, Failure, Game, wait_for  # noqa: E402

APP_ID = "io.github.quarrion.Quarrion"
INSTALLED = [
    "bin/quarrion",
    "share/quarrion/Level.wav", "share/quarrion/Line.wav", "share/quarrion/Over.wav", "share/quarrion/help.htm",
    "share/quarrion/help_de.htm", "share/quarrion/help_fr.htm", "share/quarrion/help_es.htm",
    "share/quarrion/quarrion_de.qm", "share/quarrion/quarrion_fr.qm", "share/quarrion/quarrion_es.qm",
    f"share/applications/{APP_ID}.desktop",
    f"share/metainfo/{APP_ID}.metainfo.xml",
    "share/doc/quarrion/LICENSE", "share/doc/quarrion/copyright",
    "share/man/man6/quarrion.6.gz",
] + [f"share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png" for n in (16, 32, 48, 64, 128, 256)]
SOUND_WARNING = ("Some of the sound files required by Quarrion cannot be found.\n"
                 "As a result, sound will be unavailable.")


def expect(condition, what):
    if not condition:
        raise Failure(what)


def install(cmake, build, out):
    """Installs into OUT/staged, then moves the tree to OUT/moved/quarrion:
    the program must find its files from where it ends up, not from where
    it was installed. Returns the moved prefix."""
    staged = os.path.join(out, "staged")
    moved = os.path.join(out, "moved", "quarrion")
    for folder in (staged, os.path.dirname(moved)):
        shutil.rmtree(folder, ignore_errors=True)
    result = subprocess.run([cmake, "--install", build, "--prefix", staged], capture_output=True, text=True)
    expect(result.returncode == 0, f"cmake --install failed: {result.stdout}{result.stderr}")
    os.makedirs(os.path.dirname(moved))
    os.rename(staged, moved)
    missing = [f for f in INSTALLED if not os.path.isfile(os.path.join(moved, f))]
    expect(not missing, f"not installed: {', '.join(missing)}")
    expect(os.access(os.path.join(moved, "bin/quarrion"), os.X_OK), "bin/quarrion is not executable")
    return moved


def main(cmake, build, out):
    os.makedirs(out, exist_ok=True)
    for name in os.listdir(out):
        if name.endswith((".png", ".log", ".txt")):
            os.remove(os.path.join(out, name))
    prefix = install(cmake, build, out)

    # A home of its own, no system data folders (a system-wide install must
    # not be what the program finds), and an xdg-open that notes what the
    # program asks it to open.
    home = os.path.join(out, "home")
    shutil.rmtree(home, ignore_errors=True)
    tools = os.path.join(home, "tools")
    for folder in ("config", "data", "cache", "no-system-data", "tools"):
        os.makedirs(os.path.join(home, folder))
    os.makedirs(os.path.join(home, "runtime"), mode=0o700)
    opened = os.path.join(out, "opened.txt")
    with open(os.path.join(tools, "xdg-open"), "w") as f:
        f.write(f'#!/bin/sh\nprintf "%s\\n" "$*" >> "{opened}"\n')
    os.chmod(os.path.join(tools, "xdg-open"), 0o755)
    os.environ.update(XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_DATA_HOME=os.path.join(home, "data"),
                      XDG_CACHE_HOME=os.path.join(home, "cache"), XDG_RUNTIME_DIR=os.path.join(home, "runtime"),
                      PATH=tools + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"))
    os.environ.pop("XDG_CURRENT_DESKTOP", None)
    # English first; the second run asks for French.
    for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        os.environ.pop(variable, None)
    os.environ["LANG"] = "C.UTF-8"

    desktop = Desktop(out)
    os.environ["XDG_DATA_DIRS"] = os.path.join(home, "no-system-data")  # the window manager needs its themes
    game = None
    try:
        desktop.log(f"installed into a prefix, moved to {prefix}")
        game = Game(desktop, os.path.join(prefix, "bin", "quarrion"))
        time.sleep(0.5)
        shown = [(d.name, [c.name for c in game.all("label", root=d)]) for d in game.boxes()]
        expect(not any(SOUND_WARNING in labels for _, labels in shown),
               "the installed program says its sound files cannot be found")
        expect(not shown, f"a box came up at start: {shown}")
        geometry = dict(line.split("=") for line in desktop.run(
            ["xdotool", "getwindowgeometry", "--shell", game.window]).split())
        expect(int(geometry["WIDTH"]) >= 600 and int(geometry["HEIGHT"]) >= 410,
               f"the first window is only {geometry['WIDTH']}x{geometry['HEIGHT']}, not the game")
        desktop.shot("1-installed-title.png")
        desktop.log("the installed program started without the missing-sounds warning")

        desktop.keys("F1")
        page = "file://" + os.path.join(prefix, "share", "quarrion", "help.htm")
        asked = wait_for("the help page to be handed to xdg-open", 10,
                         lambda: os.path.exists(opened) and open(opened).read().split())
        expect(asked == [page], f"F1 opened {asked}, not {page}")
        expect(not game.all(("dialog", "alert"), "Help", showing=True), "F1 showed the Help warning")
        desktop.log(f"F1 opened {page}")

        desktop.keys("alt+g", "x")
        game.find(("dialog", "alert"), "Quarrion")
        desktop.keys("Return")
        expect(game.wait_end() == 0, "the installed program did not end well")
        game = None

        # A French desktop gets the French help page.
        os.remove(opened)
        os.environ.update(LANGUAGE="fr_FR:fr", LANG="fr_FR.UTF-8")
        game = Game(desktop, os.path.join(prefix, "bin", "quarrion"), log_name="quarrion-fr.log")
        # Its menus come from the French translation in the moved data folder.
        bar = game.find("menu bar", None)
        titles = [bar.getChildAtIndex(i).name for i in range(bar.childCount)]
        expect(titles[:1] == ["Partie"], f"the installed program's menus in French read {titles}")
        desktop.keys("F1")
        page = "file://" + os.path.join(prefix, "share", "quarrion", "help_fr.htm")
        asked = wait_for("the French help page to be handed to xdg-open", 10,
                         lambda: os.path.exists(opened) and open(opened).read().split())
        expect(asked == [page], f"F1 in French opened {asked}, not {page}")
        desktop.log(f"F1 in French opened {page}")
        desktop.log("passed")
        return 0
    except Failure as failure:
        return desktop.report_failure("INSTALL E2E", failure)
    finally:
        if game:
            game.kill()
        desktop.close()


if __name__ == "__main__":
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])))
