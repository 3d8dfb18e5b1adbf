# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

"""End-to-end run of the real program under a window manager: a start over
leftover locks, the window placement through maximize and restore, a cheat
word broken by punctuation, the menus with the keyboard, practise, demo and two players from the menus, the
About box centred with its frame, the pop-up Options menu, the boss key and
the ways back from minimized, the three setup dialogs changing a key (with
Enter held on Select), the names and sides and the board size, each seen in
the game and in the stored file after a restart, a long quote in the high
score table, and help with its page missing.

Usage (under dbus-run-session, with Debian's python3):
    menus_e2e.py PATH/TO/quarrion OUTPUT_DIR
Screenshots stay in OUTPUT_DIR for a person to look at."""

import os
import re
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, Failure, Game, black_share, changed, wait_for, wells  # noqa: E402


def ini_values(path):
    """The settings file as {(section, key): value}, names as stored."""
    values, section = {}, ""
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("["):
                section = line[1:-1]
            elif "=" in line:
                key, value = line.split("=", 1)
                values[(section, key)] = value
    return values


def expect(condition, what):
    if not condition:
        raise Failure(what)


class Scenario:
    def __init__(self, program, out):
        self.program = program
        self.out = out
        self.work = tempfile.mkdtemp(prefix="quarrion-menus-e2e.")
        config = os.path.join(self.work, "config", "Quarrion")
        os.makedirs(config)
        runtime = os.path.join(self.work, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.ini = os.path.join(config, "Quarrion.ini")
        # A returning player in the normal window state, practise background
        # Bricks, Insert as the boss key; everything else as on a first run.
        with open(self.ini, "w") as f:
            f.write("[Main%20Form]\nMax=False\nLeft=1500\nTop=1200\nWidth=11400\nHeight=8700\n"
                    "[Settings]\nPractise%20Background=9\n[Controls]\nBoss%20Key=45\n")
        os.environ.update(XDG_CONFIG_HOME=os.path.join(self.work, "config"), XDG_RUNTIME_DIR=runtime,
                          XDG_DATA_HOME=os.path.join(self.work, "data"),
                          XDG_CACHE_HOME=os.path.join(self.work, "cache"))
        self.desktop = Desktop(out)
        self.game = None

    def log(self, text):
        self.desktop.log(text)

    def shot(self, name):
        return self.desktop.shot(name)

    def keys(self, *keys):
        self.desktop.keys(*keys)

    def menu_item(self, name):
        return self.game.find("menu item", name)

    # Message boxes read as alerts, the other dialogs as dialogs.
    Windows = ("dialog", "alert")

    def dialog(self, title):
        return self.game.find(self.Windows, title)

    def answer(self, title, shot_name):
        """Presses Enter in the message box or dialog titled `title`."""
        box = self.dialog(title)
        time.sleep(0.3)
        self.shot(shot_name)
        self.keys("Return")
        return box

    def count_wells(self, shot_name, expected):
        return wait_for(f"{expected} well(s) on the screen", 10,
                        lambda: len(wells(self.shot(shot_name))) == expected)

    def geometry(self):
        out = self.desktop.run(["xdotool", "getwindowgeometry", "--shell", self.game.window])
        g = dict(line.split("=") for line in out.split())
        return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])

    def maximize(self, on):
        self.desktop.run(["wmctrl", "-i", "-r", self.game.window, "-b",
                          ("add" if on else "remove") + ",maximized_vert,maximized_horz"])
        time.sleep(0.8)

    def quit(self, shot_name):
        self.keys("alt+g", "x")
        self.answer("Quarrion", shot_name)
        while not self.game.ended():  # a level game in progress offers the table
            if self.game.boxes():
                self.keys("Return")
            time.sleep(0.3)
        expect(self.game.process.returncode == 0, "the program did not end well")

    # -- the steps ---------------------------------------------------------
    def window_and_locks(self):
        # What a crashed run may leave: an empty instance lock, an empty lock
        # of the settings file and a half-written copy of it; and a copy the
        # player keeps, which must stay.
        folder = os.path.dirname(self.ini)
        for name in ("instance.lock", "Quarrion.ini.lock", "Quarrion.ini.quarrion-write-Xy12Qz", "Quarrion.ini.backup"):
            open(os.path.join(folder, name), "w").close()
        started = time.monotonic()
        self.game = Game(self.desktop, self.program, "quarrion-locks.log")
        seconds = time.monotonic() - started
        expect(seconds < 10, f"the window took {seconds:.1f} s to show over the leftover locks")
        expect(not os.path.exists(os.path.join(folder, "Quarrion.ini.quarrion-write-Xy12Qz")),
               "the half-written copy is still there")
        expect(os.path.exists(os.path.join(folder, "Quarrion.ini.backup")), "the player's own copy was removed")
        self.log(f"started over leftover locks in {seconds:.1f} s")

        # A comma in the level skip word breaks it: F9 opens no level box.
        self.keys("F2")
        for key in ("m", "n", "q", "y", "b", "comma", "m", "r", "F9"):
            self.keys(key)
        time.sleep(1)
        expect(not self.game.all(self.Windows, "Change Level Cheat", showing=True),
               "the level box opened although a comma broke the word")
        self.shot("00-no-level-box.png")
        self.log("M N Q Y B , M R then F9 opened no level box")

        # Restore, move, maximize again and quit: the next start un-maximizes
        # to the moved place.
        self.maximize(True)
        self.maximize(False)
        self.desktop.run(["xdotool", "windowmove", self.game.window, "150", "110"])
        time.sleep(0.8)
        moved = self.geometry()
        self.maximize(True)
        self.quit("00-quit-maximized.png")
        expect(ini_values(self.ini).get(("Main%20Form", "Max")) == "True", "the maximized state is not stored")
        self.game = Game(self.desktop, self.program, "quarrion-placement.log")
        self.maximize(False)
        expect(self.geometry() == moved, f"the window came back at {self.geometry()}, not at {moved}")
        self.log(f"un-maximized to the moved place {moved}")
        self.quit("00-quit-again.png")  # in the normal state, for the rest

    def menus_with_the_keyboard(self):
        self.game = Game(self.desktop, self.program)
        self.shot("01-title.png")
        self.keys("alt+g")
        pause = self.menu_item("Pause")
        expect(not self.game.enabled(pause), "Pause is enabled on the title screen")
        self.shot("02-game-menu.png")
        self.keys("r")  # Practise
        self.count_wells("03-practise.png", 1)
        self.keys("alt+g")
        self.menu_item("Restart")  # the opening handler saw the practise game
        self.shot("04-game-menu-during-practise.png")
        self.keys("Escape")
        self.log("Alt+G opened the Game menu; Practise started a practise game")

        # The menu closed, the keys are the game's again: Left and Down move
        # and drop the piece (it lands and scores) and open no menu.
        field = self.game.find(None, "Playing field")

        def score():
            for well in self.game.all("panel", None, field):
                found = re.search(r"score ([\d,]+)", well.description or "")
                if found:
                    return int(found.group(1).replace(",", ""))
            return None

        before = score()
        self.keys("alt+g", "Escape", "Left", "Down")
        time.sleep(0.5)
        expect(not self.game.all("menu item", "Restart", showing=True), "Down opened the Game menu after Escape")
        expect(not self.game.all("menu item", "Instructions", showing=True), "Left walked to the Help menu")
        wait_for("the dropped piece to land and score", 10, lambda: (score() or 0) > (before or 0))
        self.shot("04-keys-back-after-escape.png")
        self.log(f"after Alt+G and Escape, Left and Down played: score {before} -> {score()}")

        self.keys("alt+h", "d")  # Demo: the practise game would be lost
        box = self.dialog("Quarrion")
        self.game.find("label", "Do you want to abandon the current game?", root=box)
        self.answer("Quarrion", "05-abandon-question.png")
        self.keys("alt+h")
        self.menu_item("Restart Demo")
        self.keys("Escape")
        self.log("Demo asked before abandoning practise, then started")

        self.keys("alt+p", "t")  # two players; a demo restarts without a question
        self.count_wells("06-two-player-demo.png", 2)
        self.keys("alt+p")
        expect(self.game.checked(self.menu_item("Two players")), "\"Two players\" carries no check mark")
        self.keys("Escape")
        self.log("Two players from the Players menu: two wells")

        self.keys("alt+h", "a")
        about = self.dialog("About Quarrion")
        self.game.find("push button", "OK", root=about)
        time.sleep(0.3)
        self.shot("07-about.png")
        # Centred on the screen with its frame, not only its inside.
        left, top, width, height = self.desktop.frame(wait_for("the About box's window", 5,
                                                               lambda: self.desktop.windows("About Quarrion"))[0])
        screen_width, screen_height = self.desktop.size
        off = (2 * left + width - screen_width, 2 * top + height - screen_height)  # twice the distance
        expect(all(abs(d) <= 1 for d in off),
               f"the About box's frame {width}x{height} at {left},{top} is not centred on the screen")
        self.keys("Return")
        self.game.absent(self.Windows, "About Quarrion")
        self.log(f"the About box opened centred with its frame ({width}x{height} at {left},{top}) and closed")

        # The right mouse button over the game opens the Options menu.
        geometry = self.desktop.run(["xdotool", "getwindowgeometry", "--shell", self.game.window])
        g = dict(line.split("=") for line in geometry.split())
        self.desktop.run(["xdotool", "mousemove", str(int(g["X"]) + 200), str(int(g["Y"]) + 200), "click", "3"])
        self.menu_item("Anti Gravity")
        time.sleep(0.3)
        self.shot("08-options-pop-up.png")
        self.keys("Escape")
        self.log("a right click opened the Options menu at the mouse")

    def boss_key_and_restore(self):
        """The boss key minimizes the maximized window; whichever way the
        desktop brings it back, the game fills the whole window again."""
        window = self.game.window
        self.maximize(True)
        ways = {"wmctrl remove hidden": ["wmctrl", "-i", "-r", window, "-b", "remove,hidden"],
                "wmctrl activate": ["wmctrl", "-i", "-a", window],
                "xdotool windowactivate": ["xdotool", "windowactivate", window],
                "xdotool windowmap": ["xdotool", "windowmap", window]}

        def hidden():
            return "_NET_WM_STATE_HIDDEN" in self.desktop.run(["xprop", "-id", window, "_NET_WM_STATE"])

        for n, (way, command) in enumerate(ways.items()):
            self.desktop.run(["xdotool", "windowactivate", "--sync", window])
            time.sleep(0.3)
            self.keys("Insert")
            wait_for("the boss key to minimize the window", 5, hidden)
            self.desktop.run(command)
            wait_for(f"{way} to restore the window", 5, lambda: not hidden())
            time.sleep(1)
            left, top, width, height = self.desktop.frame(window)
            share = black_share(self.shot(f"08b-restored-{n}.png"), (left, top, left + width - 1, top + height - 1))
            expect(share < 0.02, f"after {way}, {share:.0%} of the restored window is black")
        self.maximize(False)
        self.log(f"the boss key minimized the maximized game; {', '.join(ways)} each restored it whole")

    def setup_dialogs(self):
        self.keys("alt+p", "c")
        controls = self.dialog("Controls")
        player1 = self.game.find("panel", "Player 1", root=controls)
        time.sleep(0.3)
        self.shot("09-controls.png")
        # Enter held down on Select starts the capture; neither Enter nor its
        # repeats are captured, nor do they press OK.
        select = self.game.find("push button", "Select Move Left", root=player1)
        select.queryComponent().grabFocus()
        wait_for("the focus on Select", 5, lambda: select.getState().contains(self.desktop.atspi.STATE_FOCUSED))
        self.desktop.run(["xdotool", "keydown", "Return"])
        time.sleep(1.5)
        self.shot("10-capturing.png")
        self.desktop.run(["xdotool", "keyup", "Return"])
        time.sleep(0.3)
        self.game.find("label", "Please press the key that you wish to use for this control.", root=controls)
        expect(self.game.all(self.Windows, "Controls", showing=True), "the held Enter closed the Controls dialog")
        self.keys("a")
        self.game.press(self.game.find("push button", "OK", root=controls))
        self.game.absent(self.Windows, "Controls")
        expect(ini_values(self.ini).get(("Controls", "Move%20Left%201")) == "65",
               "player 1's Move Left is not stored as A (65)")
        self.log("Controls: player 1 moves left with A now")

        self.keys("alt+p", "p")
        players = self.dialog("Players")
        self.game.set_text(self.game.find("text", "First player:", root=players), "Alice")
        self.game.set_text(self.game.find("text", "Second player:", root=players), "Bob")
        self.game.press(self.game.find("radio button", "Second player on left, first player on right", root=players))
        time.sleep(0.3)
        self.shot("11-players.png")
        self.game.press(self.game.find("push button", "OK", root=players))
        self.game.absent(self.Windows, "Players")
        stored = ini_values(self.ini)
        expect(stored.get(("Players", "Name%201")) == "Alice" and stored.get(("Players", "Name%202")) == "Bob",
               "the names are not stored")
        expect(stored.get(("Players", "Reversed")) == "True", "the sides are not stored")
        self.count_wells("12-sides-swapped.png", 2)
        self.log("Players: Alice and Bob, Alice on the right")

        before = wells(self.shot("13-before-size.png"))
        self.keys("alt+o", "z")  # a demo is given up without a question
        size = self.dialog("Game Size")
        columns = self.game.labelled("Columns:", "combo box", root=size)
        self.game.set_text(self.game.find("text", None, root=columns), "15")
        time.sleep(0.3)
        self.shot("14-size.png")
        self.game.press(self.game.find("push button", "OK", root=size))
        self.game.absent(self.Windows, "Game Size")
        expect(ini_values(self.ini).get(("Settings", "Columns")) == "15", "15 columns are not stored")

        # A frame lies 1 to 2 pixels outside its well; the well has 20 rows,
        # so its height gives the cell size and its width the columns.
        def columns_of(well):
            width, height = well[2] - well[0] + 1 - 4, well[3] - well[1] + 1 - 4
            return width / (height / 20)

        expect([columns_of(w) for w in before] == [12, 12], f"the wells {before} are not 12 cells wide")
        wait_for("wells 15 cells wide", 10,
                 lambda: [columns_of(w) for w in wells(self.shot("15-after-size.png"))] == [15, 15])
        self.log("Size: 15 columns, the demo restarted on them")

        # A level game, paused once the pieces are in the wells: A moves
        # Alice's piece (the right well) and nothing else.
        self.keys("F2")
        time.sleep(2.5)
        self.keys("F3")
        time.sleep(0.5)
        paused = self.shot("16-paused.png")
        self.keys("a")
        time.sleep(0.5)
        moved = self.shot("17-after-a.png")
        left, right = sorted(wells(moved))
        expect(changed(paused, moved, right) > 0, "A did not move the piece in Alice's well")
        expect(changed(paused, moved, left) == 0, "A changed Bob's well")
        self.log("A moves Alice's piece in the right well")

        self.keys("alt+g", "x")  # Exit asks first
        box = self.dialog("Quarrion")
        self.game.find("label", "Are you sure that you want to quit Quarrion?", root=box)
        self.answer("Quarrion", "18-quit-question.png")
        for n in (1, 2):  # both players of the level game in progress enter the table
            title = wait_for("a new high score dialog", 10, lambda: next(
                (d.name for d in self.game.boxes() if d.name.endswith("New High Score")), None))
            if n == 1:  # the longest quote, of the widest letters
                box = self.dialog(title)
                quote = wait_for("the quote box", 10, lambda: next(
                    (t for t in self.game.all("text", root=box, showing=True) if t.description == "Your quote"), None))
                self.game.set_text(quote, "W" * 80)
            self.answer(title, f"19-new-high-score-{n}.png")
        self.dialog("Quarrion High Scores")
        time.sleep(0.3)
        table = self.desktop.frame(wait_for("the high score table's window", 5,
                                            lambda: self.desktop.windows("Quarrion High Scores"))[0])
        # An 80-character line of W is over 800 pixels wide: wrapped, the
        # quote leaves the table as wide as its names and numbers make it.
        expect(table[2] < 600, f"the high score table is {table[2]} pixels wide with a long quote")
        self.answer("Quarrion High Scores", "20-high-scores.png")
        self.log(f"a quote of 80 W wraps inside the high score table, {table[2]} pixels wide")
        expect(self.game.wait_end() == 0, "the program did not end well")
        self.log("Exit asked, offered both players the table and ended")

    def kept_after_a_restart(self):
        stored = ini_values(self.ini)
        for key, value in [(("Players", "Count"), "2"), (("Controls", "Move%20Left%201"), "65"),
                           (("Players", "Reversed"), "True"), (("Settings", "Columns"), "15"),
                           (("High%20Scores", "Count"), "3")]:  # one from the first level game
            expect(stored.get(key) == value, f"{key} is stored as {stored.get(key)}, not {value}")
        self.game = Game(self.desktop, self.program, "quarrion-restart.log")
        self.keys("alt+p")
        expect(self.game.checked(self.menu_item("Two players")), "two players are not kept")
        self.keys("Escape")
        self.keys("alt+p", "c")
        controls = self.dialog("Controls")
        self.game.find("panel", "Alice", root=controls)
        self.game.find("panel", "Bob", root=controls)
        self.shot("21-controls-after-restart.png")
        self.keys("Escape")
        self.game.absent(self.Windows, "Controls")
        self.keys("F2")
        time.sleep(1)
        self.shot("22-game-after-restart.png")
        self.keys("alt+g", "x")
        self.answer("Quarrion", "23-quit-question.png")
        wait_for("the high score dialogs or the end", 10,
                 lambda: self.game.ended() or any(d.name.endswith("New High Score")
                                                   for d in self.game.boxes()))
        while not self.game.ended():
            dialogs = [d.name for d in self.game.boxes()]
            if dialogs:
                self.keys("Return")
            time.sleep(0.3)
        self.log("after a restart: two players, Alice and Bob, A for Alice's Move Left, 15 columns")

    def help_page_missing(self):
        folder = os.path.join(self.work, "program")
        os.makedirs(folder)
        shutil.copy2(self.program, folder)
        for sound in ("Level.wav", "Line.wav", "Over.wav"):
            shutil.copy2(os.path.join(os.path.dirname(self.program), sound), folder)
        self.game = Game(self.desktop, os.path.join(folder, os.path.basename(self.program)), "quarrion-help.log")
        self.keys("F1")
        box = self.dialog("Help")
        self.game.find("label", "Sorry, Help cannot be displayed.\nThis may be because the file Help.htm is missing.",
                       root=box)
        self.answer("Help", "24-help-missing.png")
        self.game.absent(self.Windows, "Help")
        self.keys("alt+g", "x")
        self.answer("Quarrion", "25-quit-question.png")
        expect(self.game.wait_end() == 0, "the program did not end well")
        self.log("F1 without help.htm gave the two-line warning titled Help")

    def run(self):
        try:
            self.window_and_locks()
            self.menus_with_the_keyboard()
            self.boss_key_and_restore()
            self.setup_dialogs()
            self.kept_after_a_restart()
            self.help_page_missing()
            self.log(f"passed; screenshots in {self.out}")
            return 0
        except Failure as failure:
            return self.desktop.report_failure("E2E", failure)
        finally:
            if self.game:
                self.game.kill()
            self.desktop.close()
            shutil.rmtree(self.work, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(Scenario(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])).run())
