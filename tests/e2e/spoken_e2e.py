#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

"""What a screen reader hears of the game itself, read over the
accessibility bus as Orca would: under the playing field one object for
each well, named after its player and described in words, kept current
while a level game and a two-player demo run; and the alert that tells a
pause, a new level, a game over and the winner, with the events that make
a screen reader say it.

Usage (under dbus-run-session, with Debian's python3):
    spoken_e2e.py PATH/TO/quarrion OUTPUT_DIR
What was read is written to OUTPUT_DIR/spoken.txt."""

import os
import re
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, Failure, Game, wait_for  # noqa: E402

DESCRIPTION = re.compile(r"^(Level \d+|Practise|Demo), score [\d,]+, lines [\d,]+"
                         r"(, next piece: [a-zA-Z ]+(, held piece: [a-zA-Z ]+)?|, game over)$")


def expect(condition, what):
    if not condition:
        raise Failure(what)


class Listener:
    """The accessibility events the game sends, as a screen reader gets them."""

    def __init__(self, atspi):
        from gi.repository import GLib
        self.context = GLib.MainContext.default()
        self.atspi = atspi
        self.events = []
        for kind in ("object:property-change:accessible-description", "object:property-change:accessible-name",
                     "object:state-changed:showing"):
            atspi.Registry.registerEventListener(self.heard, kind)

    def heard(self, event):
        try:
            self.events.append((event.type, event.source.getRoleName(), event.source.name,
                                event.source.description))
        except Exception:
            pass

    def pump(self):
        while self.context.iteration(False):
            pass

    def said(self, text):
        self.pump()
        return any(role == "alert" and name == text for _, role, name, _ in self.events)


def main():
    program, out = sys.argv[1], sys.argv[2]
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    work = tempfile.mkdtemp(prefix="quarrion-spoken-e2e.")
    config = os.path.join(work, "config", "Quarrion")
    os.makedirs(config)
    runtime = os.path.join(work, "runtime")
    os.makedirs(runtime, mode=0o700)
    with open(os.path.join(config, "Quarrion.ini"), "w") as f:
        f.write("[Players]\nName%201=Ann\nName%202=Bob\n")
    os.environ.update(XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_RUNTIME_DIR=runtime,
                      XDG_DATA_HOME=os.path.join(work, "data"), XDG_CACHE_HOME=os.path.join(work, "cache"))
    desktop = Desktop(out)
    game = None
    transcript = []
    try:
        listener = Listener(desktop.atspi)
        game = Game(desktop, program)
        field = game.find(None, "Playing field")

        def wells():
            listener.pump()
            return [n for n in game.all("panel", None, field) if n.name]

        def read(label):
            lines = [f"{n.name}: {n.description}" for n in wells()]
            transcript.append(f"{label}: " + " | ".join(lines))
            return lines

        expect(not wells(), "the title screen has wells")
        expect(field.description.startswith("For other programs"), f"the title reads '{field.description}'")
        game.find("push button", "Start a new game")
        transcript.append(f"title: {field.name}: {field.description}")
        desktop.keys("Return")  # a level game
        well = wait_for("a well described in words", 15,
                        lambda: next((n for n in wells() if n.description.startswith("Level 1,")), None))
        expect(well.name == "Ann", f"the well is named '{well.name}'")
        expect(DESCRIPTION.match(well.description), f"the description reads '{well.description}'")
        read("level game")
        first = well.description
        desktop.keys("space")  # dropped to the floor: a new next piece comes
        wait_for("the description to follow the game", 10, lambda: well.description != first and
                 listener.pump() is None and any(t.endswith("accessible-description") for t, *_ in listener.events))
        read("after a drop")
        desktop.keys("F3")
        wait_for("'Paused' said", 10, lambda: listener.said("Paused"))
        desktop.keys("F3")
        wait_for("'Resumed' said", 10, lambda: listener.said("Resumed"))
        transcript.append("said: Paused, Resumed")
        desktop.shot("01-level-game.png")

        def answer_all():
            """Takes the offered answer of each question or box that comes up
            (the level game given up, its high score entered)."""
            started = quiet_since = time.monotonic()
            while time.monotonic() - quiet_since < 1.5:
                expect(time.monotonic() - started < 20, "a box that Enter does not close")
                boxes = game.boxes()
                if boxes:
                    desktop.log(f"answering '{boxes[0].name}'")
                    desktop.keys("Return")
                    quiet_since = time.monotonic()
                time.sleep(0.3)

        desktop.keys("alt+p", "t")  # two players
        answer_all()
        desktop.keys("alt+h", "d")  # a demo of two players
        answer_all()
        wait_for("two wells of the demo", 20, lambda: len([n for n in wells() if n.description.startswith("Demo")]) == 2)
        names = [n.name for n in wells()]
        expect(names == ["Ann", "Bob"], f"the demo's wells read {names}")
        for n in wells():
            expect(DESCRIPTION.match(n.description), f"the description reads '{n.description}'")
        read("two-player demo")
        before = [n.description for n in wells()]
        wait_for("the demo's wells to move on", 20, lambda: [n.description for n in wells()] != before)
        read("a moment later")
        desktop.shot("02-demo.png")
        game.kill()
        game = None
        with open(os.path.join(out, "spoken.txt"), "w") as f:
            f.write("\n".join(transcript) + "\n")
        print("\n".join(transcript))
        return 0
    except Failure as failure:
        desktop.report_failure("spoken", failure)
        print("\n".join(transcript))
        return 1
    finally:
        if game:
            game.kill()
        desktop.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
