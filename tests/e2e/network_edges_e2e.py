#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

"""The edges of a network game between two real programs on one machine:
players who leave, a player who declines, a level game given up for a
network game, and a name made of markup.

Each case starts a fresh pair of programs (Alice hosts, Bob joins at
127.0.0.1 on a free UDP port), each on a private Xvfb with openbox and a
settings folder of its own, as network_e2e.py does; the dialogs are read
over the accessibility bus.

1. guest_quits: a few seconds into the game Bob closes his window (a close
   request; Yes, then his high score dialogs). Alice, still playing, logs
   "Bob has left" within 5 s; when her own well is over she is offered her
   high score at once, and her game ends. (Should a slow run find her game
   over before Bob has left, she must be offered it within 5 s instead.)
2. host_quits: the same, Alice leaving and Bob staying.
3. decline: Bob joins and answers Cancel at the offer; Alice's dialog says
   so and hosts on; Bob opens the dialog again (the address and port are
   remembered), joins and plays: two wells on both screens.
4. level_game_given_up: Alice plays a level game until she has points and
   asks for a network game: Yes to giving the game up opens its "New High
   Score" before the network dialog; then she hosts, Bob joins, and no
   dialog of the old game opens during the countdown or after it.
5. markup_name: Alice's name is <img src="/dev/zero">. Bob sees the offer
   with her name as those characters, and his program stays alive and
   small while it shows it (and through the countdown and the game).
6. host_waiting_when_guest_quits: Alice's game is over and waits for Bob's,
   which he has paused; he closes his window. Alice is offered her high
   score within 5 s, and her log says that Bob has left.

Screenshots and each program's log go to OUTPUT_DIR/<case>/.

Usage (under dbus-run-session, with Debian's python3, which has pyatspi):
    network_edges_e2e.py PATH/TO/quarrion OUTPUT_DIR [CASE ...]
CASE: the names above (all of them when none is given).
NETWORK_E2E_DISPLAYS: the display numbers to try (default 61 to 69).
Ends with 77 when a tool it needs or the accessibility bus is missing."""

import contextlib
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Failure, missing_tool, private_desktop, wait_for  # noqa: E402
from network_e2e import HEIGHT, WIDTH, Player, free_udp_port, host, join, two_wells  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
# The other side's goodbye is shown at once; silence counts after 5 s.
LEFT_WITHIN_S = 5
# A program that showed the markup name as markup read /dev/zero as a
# picture and grew by about 120 MB a second.
RSS_LIMIT_KB = 300 * 1024
MARKUP_NAME = '<img src="/dev/zero">'
# The host counts down this long before a game.
COUNTDOWN_S = 3

started = time.monotonic()


def log(text):
    print(f"[{time.monotonic() - started:6.1f}s] {text}", flush=True)


def ini_text(value):
    """A text as a QSettings INI value: in quotes, with quotes and
    backslashes escaped (a bare '"' would be read as a quote)."""
    return '"' + value.replace("\\", "\\\\").replace('"', '\\"') + '"'


def settings(name, speed, extra=""):
    return f"[Players]\nName 1={ini_text(name)}\n[Settings]\nSpeed={speed}\n{extra}"


def rss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        found = re.search(r"^VmRSS:\s+(\d+) kB", f.read(), re.M)
    return int(found.group(1)) if found else 0


class Bus:
    """The programs as the accessibility bus shows them."""

    def __init__(self):
        import pyatspi  # Debian's python3 has it
        from gi.repository import GLib
        self.atspi = pyatspi
        self.context = GLib.MainContext.default()
        # The bus must run before a program starts for the program to join it.
        pyatspi.Registry.getDesktop(0)
        self.apps = {}

    def app(self, player):
        pid = player.process.pid
        if pid in self.apps:
            return self.apps[pid]

        def look():
            self.pump()
            for app in self.atspi.Registry.getDesktop(0):
                try:
                    if app is not None and app.get_process_id() == pid:
                        return app
                except Exception:
                    continue
            return None
        try:
            self.apps[pid] = wait_for(f"{player.name} on the accessibility bus", 60, look, interval=0.3)
        except Failure:
            raise Failure(f"{player.name} (process {pid}) is not on the accessibility bus; on it: {self.listing()}")
        return self.apps[pid]

    def pump(self):
        """Takes the bus's news of programs that came and went."""
        for _ in range(10000):
            if not self.context.iteration(False):
                break

    def listing(self):
        found = []
        for app in self.atspi.Registry.getDesktop(0):
            try:
                found.append((app.name, app.get_process_id()))
            except Exception as error:
                found.append(("?", str(error)))
        return found

    def nodes(self, root, role=None, depth=0):
        found = []
        try:
            if role is None or root.getRoleName() == role:
                found.append(root)
            if depth < 25:
                for i in range(root.childCount):
                    found += self.nodes(root.getChildAtIndex(i), role, depth + 1)
        except Exception:
            pass
        return found

    def dialog_texts(self, player, title):
        """The texts of the labels in the program's dialog of that title."""
        app = self.app(player)
        self.pump()
        texts = []
        for i in range(app.childCount):
            try:
                node = app.getChildAtIndex(i)
                if node.getRoleName() == "dialog" and node.name == title:
                    texts += [label.name for label in self.nodes(node, "label") if label.name]
            except Exception:
                continue
        return texts

    def wait_text(self, player, title, pattern, seconds=20):
        """Waits for a label of the dialog that matches pattern; gives it."""
        seen = []

        def look():
            seen[:] = self.dialog_texts(player, title)
            return next((t for t in seen if re.search(pattern, t)), None)
        try:
            return wait_for(f"{player.name}: {title!r} saying {pattern!r}", seconds, look, interval=0.2)
        except Failure:
            raise Failure(f"{player.name}: {title!r} never said {pattern!r}; it says {seen!r}")

    def wells(self, player):
        """The wells of the playing field as they describe themselves, by
        the names of their players."""
        app = self.app(player)
        self.pump()
        return {node.name: node.description for node in self.nodes(app)
                if re.search(r", score [\d,]+", node.description or "")}

    def score(self, player, name):
        found = re.search(r", score ([\d,]+)", self.wells(player).get(name, ""))
        return int(found.group(1).replace(",", "")) if found else None

    def wait_points(self, player, name, seconds=30, press=None):
        """Waits for the well of that player to have points; presses a key
        between looks when told to."""
        def look():
            score = self.score(player, name)
            if not score and press:
                player.key(press)
            return score
        return wait_for(f"{player.name}: {name}'s well to have points", seconds, look, interval=0.3)


class Pair:
    """Alice, who hosts, and Bob, who joins, each a program of its own."""

    def __init__(self, program, out, displays, alice_settings, bob_settings):
        os.makedirs(out, exist_ok=True)
        self.port = free_udp_port()
        self.alice = Player(program, out, displays[0], "alice", alice_settings, accessible=True)
        self.bob = Player(program, out, displays[1], "bob", bob_settings, accessible=True)
        try:
            # Their main windows, told apart from message boxes of the same title.
            self.main = {p.name: p.window("Quarrion") for p in self.both()}
        except Failure:
            self.stop()
            raise

    def both(self):
        return (self.alice, self.bob)

    def host_and_join(self, bus):
        host(self.alice, self.port)
        bus.wait_text(self.alice, "Network Game", rf"Waiting for the other player to join on port {self.port}")
        join(self.bob, "127.0.0.1", self.port)
        return bus.wait_text(self.bob, "Network Game", r"offers a game")

    def stop(self):
        for p in self.both():
            p.stop()


@contextlib.contextmanager
def pair_of(program, out, displays, alice_settings, bob_settings):
    """A Pair for the case; screenshots of both screens when it fails, and
    both programs stopped after."""
    pair = Pair(program, out, displays, alice_settings, bob_settings)
    try:
        yield pair
    except Failure:
        for p in pair.both():
            try:
                p.shot("failure")
            except subprocess.SubprocessError:
                pass
        raise
    finally:
        pair.stop()


def visible(player, title):
    return player.xdo("search", "--onlyvisible", "--name", f"^{title}$").stdout.split()


def close_window(player, main):
    """Asks the main window to close, as its close box does, and answers
    Yes to the question."""
    subprocess.run([sys.executable, os.path.join(HERE, "send_close_request.py"), main], env=player.env, check=True,
                   timeout=20)
    box = wait_for(f"{player.name}: the question to quit", 20,
                   lambda: [w for w in visible(player, "Quarrion") if w != main])[0]
    player.xdo("windowactivate", "--sync", box)
    player.shot("quit-question")
    player.key("Return")  # Yes is the default


def leave_with_high_scores(player):
    """The program that quits: answers its high score dialogs, if its score
    takes a place, and waits for it to end. Gives the moment it ended."""
    wait_for(f"{player.name}: a high score dialog or the end", 30,
             lambda: player.process.poll() is not None or visible(player, ".* - New High Score"))
    if player.process.poll() is None:
        player.answer_high_scores()
    wait_for(f"{player.name}: the program to end", 30, lambda: player.process.poll() is not None, interval=0.02)
    return time.monotonic()


def left_line(player, other):
    found = re.search(rf"^quarrion: {re.escape(other)} has left.*$", player.logged(), re.M)
    return found.group(0) if found else None


def quit_while_other_plays(pair, bus, leaver, stayer, leaver_name):
    """One side closes its window a few seconds into the game; the other,
    still playing, sees it leave and ends its game alone, without waiting."""
    main = pair.main[leaver.name]
    for p in pair.both():
        two_wells(p, "game")
    # Past the countdown: a piece has landed in the well played there.
    bus.wait_points(leaver, leaver_name)
    leaver.window("Quarrion")
    leaver.key("Left", "Up", "Right", "Down")
    for p in pair.both():
        p.shot("playing")
    close_window(leaver, main)
    ended = leave_with_high_scores(leaver)
    offer = ".* - New High Score"
    # The other side hears the goodbye at once. A side still playing logs
    # it; one whose own game was already over (a slow run may come to that)
    # is offered its high score at once instead, and logs it after.
    first = wait_for(f"{stayer.name} to see {leaver_name} leave", LEFT_WITHIN_S,
                     lambda: ("log" if left_line(stayer, leaver_name) else None)
                     or ("offer" if visible(stayer, offer) else None), interval=0.05)
    seen = time.monotonic()
    log(f"{stayer.name}: {leaver_name}'s leaving seen ({first}) {seen - ended:.2f} s after {leaver.name}'s program "
        f"ended")
    stayer.shot("other-left")
    if first == "offer":
        # What the log says then is host_waiting_when_guest_quits's to check.
        log(f"{stayer.name}'s own game was over before {leaver_name} left: the offer came at once")
        stayer.answer_high_scores()
    else:
        # The game plays on here; when it is over nobody is waited for.
        wait_for(f"{stayer.name}'s own game to end", 120, stayer.records, interval=0.1)
        over = time.monotonic()
        stayer.shot("own-game-over")
        wait_for(f"{stayer.name}: {offer!r} at once", 5, lambda: visible(stayer, offer), interval=0.1)
        log(f"{stayer.name}: game over {over - seen:.1f} s after {leaver_name} left, offered the high score "
            f"{time.monotonic() - over:.2f} s after that")
        stayer.answer_high_scores()
        log_names_the_leaver(stayer, leaver_name)
    stayer.shot("end")
    if "cannot take" in stayer.logged():
        raise Failure(f"{stayer.name}'s connection ended badly:\n{stayer.logged()}")


def log_names_the_leaver(stayer, leaver_name):
    """The log line for the end of the connection says who left."""
    expected = f"quarrion: {leaver_name} has left"
    lines = [line for line in stayer.logged().splitlines()
             if line.startswith("quarrion: ") and not line.startswith("quarrion: network game with")]
    if lines != [expected]:
        raise Failure(f"{stayer.name}'s log says {lines!r}, not [{expected!r}]")


# The tallest well and the kindest pieces: the game played on after the
# other has left lasts long enough for that one's dialogs.
LONG_GAME = "Rows=30\nIntelligence=-2\n"


def guest_quits(program, out, displays, bus):
    with pair_of(program, out, displays, settings("Alice", 3, LONG_GAME), settings("Bob", 0)) as pair:
        pair.host_and_join(bus)
        pair.bob.key("Return")  # Play
        quit_while_other_plays(pair, bus, pair.bob, pair.alice, "Bob")


def host_quits(program, out, displays, bus):
    with pair_of(program, out, displays, settings("Alice", 3, LONG_GAME), settings("Bob", 0)) as pair:
        pair.host_and_join(bus)
        pair.bob.key("Return")
        quit_while_other_plays(pair, bus, pair.alice, pair.bob, "Alice")


def host_waiting_when_guest_quits(program, out, displays, bus):
    """Alice's game is over and waits for Bob's (he has paused his); Bob
    closes his window: Alice is offered her high score at once, and her log
    says that Bob has left."""
    with pair_of(program, out, displays, settings("Alice", 3), settings("Bob", 0)) as pair:
        alice, bob = pair.alice, pair.bob
        pair.host_and_join(bus)
        bob.key("Return")
        for p in pair.both():
            two_wells(p, "game")
        bus.wait_points(bob, "Bob")
        bob.window("Quarrion")
        bob.key("alt+g")
        time.sleep(0.5)
        bob.key("p")  # Game > Pause
        bob.shot("paused")
        wait_for("alice's own game to end", 120, alice.records, interval=0.2)
        time.sleep(1.0)
        alice.shot("waiting")
        if visible(alice, ".*New High Score"):
            raise Failure("alice was offered her high score while Bob still played")
        close_window(bob, pair.main["bob"])
        ended = leave_with_high_scores(bob)
        offer = ".* - New High Score"
        wait_for(f"alice: {offer!r} at once", LEFT_WITHIN_S, lambda: visible(alice, offer), interval=0.05)
        log(f"alice: offered the high score {time.monotonic() - ended:.2f} s after bob's program ended")
        alice.shot("other-left")
        alice.answer_high_scores()
        alice.shot("end")
        # The log tells how the connection ended once the dialogs are answered.
        wait_for("alice's log to tell how the connection ended", 10,
                 lambda: re.search(r"^quarrion: (?!network game with)", alice.logged(), re.M))
        log_names_the_leaver(alice, "Bob")


def decline(program, out, displays, bus):
    with pair_of(program, out, displays, settings("Alice", 3), settings("Bob", 0)) as pair:
        alice, bob = pair.alice, pair.bob
        pair.host_and_join(bus)
        bob.shot("offered")
        bob.key("Escape")  # Cancel declines
        wait_for("bob's dialog to close", 10, lambda: not visible(bob, "Network Game"))
        # Bob had not greeted yet: Alice may not know his name.
        said = bus.wait_text(alice, "Network Game", r"^(Bob|The other player) declined the game\. "
                             rf"Waiting for another player to join on port {pair.port}\.\.\.$")
        log(f"alice's dialog says {said!r}")
        alice.shot("declined")
        # The same program asks again; the dialog remembers where it joined.
        bob.open_dialog()
        bob.key("Tab", "ctrl+Tab")
        bob.shot("join-again")
        bob.key("alt+j")
        said = bus.wait_text(bob, "Network Game", r"offers a game")
        if not said.startswith("Alice offers a game"):
            raise Failure(f"bob's offer reads {said!r}")
        bob.key("Return")
        for p in pair.both():
            two_wells(p, "game")
        for p in pair.both():
            if left_line(p, "Alice" if p is bob else "Bob") or "declined" in p.logged():
                raise Failure(f"{p.name}'s log tells of a leaving:\n{p.logged()}")


def level_game_given_up(program, out, displays, bus):
    with pair_of(program, out, displays, settings("Alice", 3), settings("Bob", 0)) as pair:
        alice, bob = pair.alice, pair.bob
        alice.window("Quarrion")
        alice.key("F2")
        bus.wait_points(alice, "Alice", press="space")  # Space drops the piece
        log(f"alice's level game: {bus.wells(alice)!r}")
        alice.shot("level-game")
        alice.key("alt+g")
        time.sleep(0.5)
        alice.key("t")
        box = wait_for("alice: the question to give the game up", 20,
                       lambda: [w for w in visible(alice, "Quarrion") if w != pair.main["alice"]])[0]
        alice.xdo("windowactivate", "--sync", box)
        alice.shot("give-up-question")
        alice.key("Return")  # Yes
        # A one-player game's dialog names no player.
        title = "New High Score"
        wait_for(f"alice: {title!r}", 20, lambda: visible(alice, title))
        if visible(alice, "Network Game"):
            raise Failure("the network dialog opened before the high score of the game given up")
        alice.answer_high_scores((title, ".*High Scores"))
        wait_for("alice: the network dialog", 20, lambda: visible(alice, "Network Game"))
        # The dialog is open: host from it.
        alice.window("Network Game")
        alice.key("alt+p", "ctrl+a")
        alice.type(str(pair.port))
        alice.key("alt+h")
        alice.shot("hosting")
        bus.wait_text(alice, "Network Game", rf"Waiting for the other player to join on port {pair.port}")
        join(bob, "127.0.0.1", pair.port)
        bus.wait_text(bob, "Network Game", r"offers a game")
        bob.key("Return")
        # Through the countdown and a while after: no dialog of the old game.
        deadline = time.monotonic() + COUNTDOWN_S + 2
        shots = 0
        while time.monotonic() < deadline or shots < 2:
            for p in pair.both():
                if visible(p, ".*New High Score.*") or visible(p, ".*High Scores"):
                    p.shot("stray-dialog")
                    raise Failure(f"{p.name}: a high score dialog during the countdown or after it")
            alice.shot("countdown")
            shots += 1
            time.sleep(0.3)
        for p in pair.both():
            two_wells(p, "game")
        for p in pair.both():
            if visible(p, ".*New High Score.*"):
                raise Failure(f"{p.name}: a high score dialog right after the countdown")
            if "has left" in p.logged():
                raise Failure(f"{p.name}'s log tells of a leaving:\n{p.logged()}")


def markup_name(program, out, displays, bus):
    with pair_of(program, out, displays, settings(MARKUP_NAME, 3), settings("Bob", 0)) as pair:
        alice, bob = pair.alice, pair.bob
        said = pair.host_and_join(bus)
        bob.shot("offered")
        expected = f"{MARKUP_NAME} offers a game"
        if not said.startswith(expected):
            raise Failure(f"bob's offer reads {said!r}, not {expected!r}...")
        log(f"bob's dialog says {said!r}")
        peak = watch_memory(bob, 5)
        log(f"bob's program: at most {peak // 1024} MB for 5 s after the offer")
        bob.key("Return")
        for p in pair.both():
            two_wells(p, "game")
        for p in pair.both():
            peak = watch_memory(p, 3)
            log(f"{p.name}'s program: at most {peak // 1024} MB in the game")


def watch_memory(player, seconds):
    """The program's largest resident size over the seconds; fails when it
    ends or grows past the limit."""
    peak = 0
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if player.process.poll() is not None:
            raise Failure(f"{player.name}'s program ended (status {player.process.returncode}):\n{player.logged()}")
        peak = max(peak, rss_kb(player.process.pid))
        if peak > RSS_LIMIT_KB:
            player.shot("memory")
            raise Failure(f"{player.name}'s program grew to {peak // 1024} MB")
        time.sleep(0.2)
    return peak


CASES = {f.__name__: f for f in (guest_quits, host_quits, decline, level_game_given_up, markup_name,
                                  host_waiting_when_guest_quits)}


def main():
    arguments = sys.argv[1:]
    if len(arguments) < 2 or any(a not in CASES for a in arguments[2:]):
        print(__doc__)
        return 2
    program, out = os.path.abspath(arguments[0]), os.path.abspath(arguments[1])
    chosen = arguments[2:] or list(CASES)
    tool = missing_tool(("Xvfb", "openbox", "xdotool", "wmctrl", "import", "convert", "xdpyinfo"))
    if tool:
        print(f"skipped: {tool} is not installed")
        return 77
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("skipped: no D-Bus session (run under dbus-run-session)")
        return 77
    try:
        bus = Bus()
    except Exception as error:  # no pyatspi, or no accessibility bus
        print(f"skipped: the accessibility bus cannot be read: {error}")
        return 77
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    first, last = (int(n) for n in os.environ.get("NETWORK_E2E_DISPLAYS", "61-69").split("-"))
    numbers = range(first, last + 1)
    failed = []
    with private_desktop(numbers, WIDTH, HEIGHT) as host_display, \
            private_desktop(numbers, WIDTH, HEIGHT) as guest_display:
        for name in chosen:
            log(f"{name}: begins")
            folder = os.path.join(out, name)
            try:
                CASES[name](program, folder, (host_display, guest_display), bus)
                log(f"{name}: passed")
            except Failure as failure:
                failed.append(name)
                log(f"{name}: FAILED: {failure}")
                for log_name in sorted(os.listdir(folder)):
                    if log_name.endswith(".log"):
                        with open(os.path.join(folder, log_name)) as f:
                            print(f"--- {log_name} ---\n{f.read()}")
    if failed:
        print(f"FAILED: {', '.join(failed)}")
        return 1
    print(f"passed: {', '.join(chosen)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
