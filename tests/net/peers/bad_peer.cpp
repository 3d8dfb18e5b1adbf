// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// A peer that joins a network game and misbehaves, for the tests of the
// side it joins:
//   quarrion-bad-peer HOST:PORT garbage|version|oversize|flood|vanish|order|utf8|bidi|c1
//   quarrion-bad-peer HOST:PORT markup
//   quarrion-bad-peer HOST:PORT soak SECONDS [padded]
// garbage: bytes that are no message; version: a greeting of another
// protocol; oversize: a message larger than any; flood: a good greeting,
// then far more heartbeats than a game sends; vanish: a good greeting, then
// silence while the connection stays open; order: a good greeting, then
// progress of a game never begun; utf8, bidi, c1: a greeting under a name
// that is not UTF-8, that turns the direction of text (U+202E), or that
// holds a C1 control character (U+0085). Each of these then waits for the
// other side to close the connection and says so: exit 0 when it did.
//
// markup and soak join as a real player would, through the program's own
// connection: they greet, take the host's start, count down, begin a game
// with the host's options and send its progress, one tick every 40 ms of
// the clock since their game began and never ahead of it, each tick with as
// many events as a tick may have, one event a message. The events do no
// harm: the fall waits from the first tick on (as while a menu is open), and
// the piece is moved and turned back and forth, so the other side's mirror
// of the game plays every event and never ends. markup greets under the
// name <img src="/dev/zero">, which is text and must be taken, plays for two
// seconds and leaves; soak plays for SECONDS as "Mallory", then waits for
// the host to close. Padded, every second event of the soak is instead an
// option this program does not have, named in 4000 characters: the largest
// event there is, which the other side takes and ignores. Both print what
// they sent, and exit 0 when the host kept the connection open while they
// played.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "net/connection.h"
#include "net/link.h"
#include "net/protocol.h"

using namespace quarrion;
using namespace quarrion::net;

namespace {

constexpr int TickMs = 40;
constexpr int AnswerWaitMs = 10'000;

std::string Greeting(const std::string& name = "Mallory") {
    return Encode(Hello{ProtocolVersion, "1.0.0", name, false, 0, {}});
}

// The harmless events of one tick: the fall waits from the first tick on,
// then the piece goes left and right, turns one way and back; padded, every
// second event sets an option that does not exist.
std::vector<GameEvent> TickEvents(uint32_t tick, bool padded) {
    constexpr Control Moves[] = {MoveLeft, MoveRight, RotateLeft, RotateRight};
    static const std::string NoOption = "Soak/" + std::string(4000, 'x');
    std::vector<GameEvent> events;
    if (tick == 0) events.push_back(GameEvent{tick, EventKind::FallWaits, 0, 1, {}, {}});
    for (std::size_t i = 0, moves = 0; events.size() < MaxEventsPerTick; ++i) {
        if (padded && i % 2 == 1) {
            events.push_back(GameEvent{tick, EventKind::Option, 0, 0, NoOption, {}});
        } else {
            events.push_back(GameEvent{tick, EventKind::Control, 1, Moves[moves++ % 4], {}, {}});
        }
    }
    return events;
}

// A game's beginning as a program makes one: one player, the first level,
// the options the host offered and nothing else.
GameRecord HeaderRecord(const std::string& name, const std::vector<std::pair<std::string, int>>& options) {
    GameRecord record;
    record.programVersion = "1.0.0";
    record.startLevel = 1;
    record.playerCount = 1;
    record.players[0].name = name;
    record.options = options;
    record.random = {20260101, 0};
    return record;
}

struct Sent {
    uint32_t ticks = 0;
    uint64_t messages = 0;
    uint64_t events = 0;
};

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Takes what the other side sends, for at most waitMs or until the
// connection ends. False when it has ended.
bool Listen(Connection& c, int waitMs) {
    const int64_t until = NowMs() + waitMs;
    for (int64_t now = NowMs(); !c.Over(); now = NowMs()) {
        const int left = static_cast<int>(std::max<int64_t>(until - now, 0));
        if (!c.Next(left) && left == 0) break;
    }
    return !c.Over();
}

// Joins as a player: the greetings, the start and its countdown, then a
// game played for `seconds`. After it, with leave, says goodbye; without,
// waits for the host to close. Exit 0 when the connection lasted the game.
int PlayAsGuest(std::unique_ptr<Link> link, const std::string& name, int seconds, bool leave, bool padded = false) {
    Connection c(std::move(link), false);
    std::optional<Hello> hostHello;
    for (int64_t until = NowMs() + AnswerWaitMs; !hostHello && !c.Over() && NowMs() < until;) {
        if (std::optional<Message> m = c.Next(50)) {
            if (auto* h = std::get_if<Hello>(&*m)) hostHello = *h;
        }
    }
    if (!hostHello) {
        std::cout << "no greeting from the host: " << LogText(c.Ended(), c.PeerName()) << '\n';
        return 1;
    }
    c.Send(Hello{ProtocolVersion, "1.0.0", name, false, 0, {}});
    std::optional<Start> start;
    for (int64_t until = NowMs() + AnswerWaitMs; !start && !c.Over() && NowMs() < until;) {
        if (std::optional<Message> m = c.Next(50)) {
            if (auto* s = std::get_if<Start>(&*m)) start = *s;
        }
    }
    if (!start) {
        std::cout << "no start from the host: " << LogText(c.Ended(), c.PeerName()) << '\n';
        return 1;
    }
    Listen(c, static_cast<int>(start->countdownMs));
    c.Send(Begin{start->game, HeaderRecord(name, hostHello->options)});

    Sent sent;
    const int64_t begun = NowMs();
    const int64_t end = begun + int64_t{seconds} * 1000;
    for (int64_t now = begun; now < end && !c.Over(); now = NowMs()) {
        // Every tick the clock allows, none ahead of it: the events of tick
        // t go out with the ticks run still at t, the last of them with t+1.
        const auto due = static_cast<uint32_t>((now - begun) / TickMs);
        for (; sent.ticks < due && !c.Over(); ++sent.ticks) {
            const std::vector<GameEvent> events = TickEvents(sent.ticks, padded);
            for (std::size_t i = 0; i < events.size(); ++i) {
                const uint32_t ticks = i + 1 == events.size() ? sent.ticks + 1 : sent.ticks;
                if (!c.Send(Progress{start->game, sent.ticks, ticks, now, {events[i]}})) break;
                ++sent.messages;
                ++sent.events;
            }
        }
        // The host's own game, its heartbeats: read and let go.
        const int64_t next = begun + int64_t{sent.ticks + 1} * TickMs;
        c.Next(static_cast<int>(std::clamp<int64_t>(next - NowMs(), 0, TickMs)));
        while (c.Next(0)) {
        }
    }
    const bool lasted = !c.Over();
    std::cout << "played " << (NowMs() - begun) / 1000.0 << " s: " << sent.ticks << " ticks, " << sent.messages
              << " messages, " << sent.events << " events, " << c.BytesSent() << " bytes sent\n";
    if (!lasted) {
        std::cout << "the connection ended while playing: " << LogText(c.Ended(), c.PeerName()) << '\n';
        return 1;
    }
    if (leave) {
        c.Close(GoodbyeReason::Quit);
    } else {
        Listen(c, 30'000);
        std::cout << (c.Over() ? "after the game: " + LogText(c.Ended(), c.PeerName()) : "the host is still there")
                  << '\n';
    }
    std::cout << "the other side kept the connection open\n";
    return 0;
}

constexpr const char* Usage =
    "usage: quarrion-bad-peer HOST:PORT garbage|version|oversize|flood|vanish|order|utf8|bidi|c1|markup\n"
    "       quarrion-bad-peer HOST:PORT soak SECONDS [padded]\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << Usage;
        return 2;
    }
    const std::string mode = argv[2];
    int seconds = 0;
    bool padded = false;
    if (mode == "soak") {
        seconds = argc >= 4 ? std::atoi(argv[3]) : 0;
        padded = argc == 5 && std::string(argv[4]) == "padded";
        if (seconds <= 0 || argc > 5 || (argc == 5 && !padded)) {
            std::cerr << Usage;
            return 2;
        }
    } else if (argc != 3) {
        std::cerr << Usage;
        return 2;
    }
    std::string host, error;
    uint16_t port = 0;
    if (!Link::SplitAddress(argv[1], host, port, error)) {
        std::cerr << error << '\n';
        return 2;
    }
    std::unique_ptr<Link> link = Link::Join(host, port, 10000, error);
    if (!link) {
        std::cerr << error << '\n';
        return 2;
    }
    if (mode == "garbage") {
        link->Send("hello, this is not a game");
    } else if (mode == "version") {
        std::string hello = Greeting();
        hello[5] = static_cast<char>(ProtocolVersion + 1);  // after the kind and "QNET"
        link->Send(hello);
    } else if (mode == "oversize") {
        link->Send(Greeting());
        link->Send(std::string(MaxMessageBytes + 1000, '\5'));
    } else if (mode == "flood") {
        link->Send(Greeting());
        for (int i = 0; i < 20000 && link->Connected(); ++i) {
            link->Send(Encode(Heartbeat{i}));
            if (i % 500 == 0) link->Service(0);
        }
    } else if (mode == "vanish") {
        link->Send(Greeting());
        link->Service(200);
        // Silent from here: nothing is serviced, nothing acknowledged.
        std::this_thread::sleep_for(std::chrono::seconds(8));
        std::cout << "vanished\n";
        return 0;
    } else if (mode == "order") {
        link->Send(Greeting());
        link->Send(Encode(Progress{7, 0, 10, 0, {}}));
    } else if (mode == "utf8") {
        link->Send(Greeting("Mal\xC3\x28ory"));  // a lead byte followed by no continuation
    } else if (mode == "bidi") {
        link->Send(Greeting("Mallory\xE2\x80\xAEtxt.exe"));  // U+202E turns what follows around
    } else if (mode == "c1") {
        link->Send(Greeting("Mallory\xC2\x85"));  // U+0085, the next line of C1
    } else if (mode == "markup") {
        return PlayAsGuest(std::move(link), "<img src=\"/dev/zero\">", 2, true);
    } else if (mode == "soak") {
        return PlayAsGuest(std::move(link), "Mallory", seconds, false, padded);
    } else {
        std::cerr << "unknown mode " << mode << '\n' << Usage;
        return 2;
    }
    for (int waited = 0; waited < 15000 && link->Connected(); waited += 50) {
        link->Service(50);
        link->received.clear();
    }
    if (link->Connected()) {
        std::cout << "the other side kept the connection open\n";
        return 1;
    }
    std::cout << "the other side closed the connection\n";
    return 0;
}
