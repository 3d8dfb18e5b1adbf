#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

"""The real program started in German (LANGUAGE=de), read over the
accessibility bus: the menu bar, the Game and Options menus, a dialog with
its buttons, the title screen, a well's description during a level game,
and the question on quitting with Qt's own "Ja" and "Nein".

Usage (under dbus-run-session, with Debian's python3):
    l10n_e2e.py PATH/TO/quarrion OUTPUT_DIR"""

import os
import re
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, Failure, Game, wait_for  # noqa: E402

WELL = re.compile(r"^Level 1, Punkte 0, Reihen 0, nächster Stein: [\w ]+$")


def expect(condition, what):
    if not condition:
        raise Failure(what)


def main():
    program, out = sys.argv[1], sys.argv[2]
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    work = tempfile.mkdtemp(prefix="quarrion-l10n-e2e.")
    config = os.path.join(work, "config", "Quarrion")
    os.makedirs(config)
    runtime = os.path.join(work, "runtime")
    os.makedirs(runtime, mode=0o700)
    with open(os.path.join(config, "Quarrion.ini"), "w") as f:
        f.write("[Main%20Form]\nMax=False\nLeft=1500\nTop=1200\nWidth=11400\nHeight=8700\n")
    # The list of languages alone asks for German, whatever the locale.
    os.environ.update(XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_RUNTIME_DIR=runtime,
                      XDG_DATA_HOME=os.path.join(work, "data"), XDG_CACHE_HOME=os.path.join(work, "cache"),
                      LANGUAGE="de", LANG="C.UTF-8")
    os.environ.pop("LC_ALL", None)
    os.environ.pop("LC_MESSAGES", None)
    desktop = Desktop(out)
    game = None
    try:
        game = Game(desktop, program)

        bar = game.find("menu bar", None)
        titles = [bar.getChildAtIndex(i).name for i in range(bar.childCount)]
        expect(titles == ["Spiel", "Spieler", "Einstellungen", "Hilfe"], f"the menu bar reads {titles}")
        desktop.log(f"menu bar: {titles}")

        field = game.find(None, "Spielfeld")
        expect(field.description.startswith("Weitere Programme, Updates, Cheat-Codes"),
               f"the title screen reads '{field.description}'")
        start = game.find("push button", "Neues Spiel starten")
        desktop.shot("01-title.png")

        desktop.keys("alt+s")
        for item in ("Neues Spiel", "Training", "Bestenliste...", "Statistik...", "Beenden"):
            game.find("menu item", item)
        desktop.shot("02-game-menu.png")
        desktop.keys("Escape")

        desktop.keys("alt+e")
        for item in ("Ton", "Intelligenz", "Landeschatten", "Größe..."):
            game.find("menu item", item)
        desktop.shot("03-options-menu.png")
        desktop.keys("g")  # Größe...
        size = game.find(("dialog", "alert"), "Spielgröße")
        for button in ("OK", "Abbrechen"):
            game.find("push button", button, size)
        desktop.shot("04-size-dialog.png")
        desktop.keys("Escape")
        game.absent("dialog", "Spielgröße")

        game.press(start)  # a level game
        well = wait_for("a well described in German", 15, lambda: next(
            (n for n in game.all("panel", None, field) if n.description.startswith("Level 1,")), None))
        expect(WELL.match(well.description), f"the well reads '{well.description}'")
        desktop.log(f"well: {well.name}: {well.description}")
        desktop.shot("05-level-game.png")

        # Quitting asks, with Qt's own buttons in German.
        desktop.keys("alt+s", "e")
        box = game.find(("dialog", "alert"), "Quarrion")
        game.find(None, "Möchtest du Quarrion wirklich beenden?", box)
        for button in ("Ja", "Nein"):
            game.find("push button", button, box)
        desktop.shot("06-quit-question.png")
        desktop.keys("Escape")
        time.sleep(0.3)
        game.kill()
        game = None
        return 0
    except Failure as failure:
        return desktop.report_failure("l10n", failure)
    finally:
        if game:
            game.kill()
        desktop.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
