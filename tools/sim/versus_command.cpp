// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Network games of the computer against the computer, without a window:
// each side plays its own well and mirrors the other's from the events it
// receives, then checks that the mirror ends as the other side's game did.
#include <QImage>
#include <algorithm>
#include <chrono>
#include <deque>
#include <iomanip>
#include <memory>
#include <ostream>

#include "control/headless.h"
#include "control/record_sink.h"
#include "control/replay.h"
#include "key_player.h"
#include "net/connection.h"
#include "net/offered_options.h"
#include "options.h"
#include "platform/build_info.h"
#include "render/atlas_cells.h"
#include "sim.h"

namespace quarrion::sim {

namespace {

using namespace quarrion::net;

// The longest wait, in ms, for a guest to join, for joining to succeed and for the other side's
// greeting. The waits that poll do so in 100 ms steps, so 30000 allows up to 300 polls.
constexpr int AnswerWaitMs = 30'000;
// Progress goes out at least this often while a game runs unpaced.
constexpr int FlushEveryMs = 5;
// Progress also goes out once this many ticks have passed since the last one sent, whichever of
// this and FlushEveryMs comes first. A paced game (tick-ms above 0) sends on every tick
// regardless.
constexpr uint32_t FlushEveryTicks = 256;

// A sink that holds only the most recent record handed to it. PlayGame reads it after ending the
// game, to send the final events and the result.
class KeepLast final : public RecordSink {
public:
    void Keep(GameRecord record) override { kept = std::move(record); }
    std::optional<GameRecord> kept;
};

// What the two sides compare at the end of a game. The defaulted == compares all five fields, so a
// mirror counts as equal only when ticks, score, lines, level and board hash all match.
struct Outcome {
    uint32_t ticks = 0;
    int32_t score = 0;
    int32_t lines = 0;
    int level = 0;
    uint64_t boardHash = 0;
    bool operator==(const Outcome&) const = default;
};

// Prints the board hash as 16 zero-padded hex digits, then puts the stream back to decimal and
// space fill so later numbers on the same stream print normally.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << "score " << o.score << " lines " << o.lines << " level " << o.level << " ticks " << o.ticks
               << " board " << std::hex << std::setw(16) << std::setfill('0') << o.boardHash << std::dec
               << std::setfill(' ');
}

// Reads player 1 only; PlayGame sets one player per game. The ticks come from the caller, taken
// from the record or the replay.
Outcome OutcomeOf(const Session& s, uint32_t ticks) {
    const PlayerState& p = s.Player(1);
    return {ticks, p.PlayerScore, p.PlayerLines, p.PlayerLevel, BoardHash(p.PlayerBoard.ScreenData)};
}

// One side of the games: the connection, the settings of the games and
// what it has measured.
struct Side {
    Connection& link;
    bool host;
    const ObstaclePictures& pictures;
    quarrion::Options options;  // the games' (the host's)
    uint64_t seed;
    // A game ends once this many pieces have been fixed, even if it is still running.
    long long maxPieces;
    int tickMs;  // 0: as fast as it goes
    // One entry per Progress received: this side's NowMs at receipt minus the sentMs the other
    // side stamped. Versus reports the median and 99th percentile of these.
    std::vector<int64_t> lagsMs;
    std::ostream& out;
    std::ostream& err;
    std::deque<Message> later;   // received for the next game
    std::optional<Start> start;  // the next game's, from the host
};

// The other side's game, as received so far.
struct Mirror {
    std::unique_ptr<quarrion::Replay> replay;
    std::optional<Result> result;
    // Needs both the Result and a replay that has stepped to its end. A Result that came without a
    // Begin leaves replay null, so Done stays false.
    bool Done() const { return result && replay && replay->Done(); }
};

// Hands out kept messages first, in the order they arrived. The connection is read only when none
// are left, so messages kept for the next game come before newer ones.
std::optional<Message> Take(Side& side, int waitMs) {
    if (side.later.empty()) return side.link.Next(waitMs);
    Message m = std::move(side.later.front());
    side.later.pop_front();
    return m;
}

// Takes what the other side sent for this game; false when the connection
// has ended. Once the other side's game is over, what comes is kept for
// the next game, and a start ends the wait for it.
bool Receive(Side& side, Mirror& mirror, uint32_t game, int waitMs) {
    // Once the result is in, this game's mirror needs nothing more. Everything waiting is moved
    // into later, reading first with the given wait and then without waiting until Next returns
    // nothing.
    if (mirror.result) {
        for (std::optional<Message> m = side.link.Next(waitMs); m; m = side.link.Next(0)) {
            side.later.push_back(std::move(*m));
        }
        // A goodbye kept for later is read in its turn.
        return !side.link.Over() || !side.later.empty();
    }
    // Reads once with the full wait, then takes whatever is already there without waiting. It
    // stops at the first Start, Result or Goodbye.
    for (std::optional<Message> m = Take(side, waitMs); m; m = Take(side, 0)) {
        // A Start ends the wait. The guest relies on this, with an empty mirror, to learn that the
        // next game has begun.
        if (auto* s = std::get_if<Start>(&*m)) {
            side.start = *s;
            return true;
        } else if (auto* begin = std::get_if<Begin>(&*m)) {
            // A Begin for another game number means the sides are out of step, so the connection
            // is closed as a fault.
            if (begin->game != game) {
                side.link.Close(GoodbyeReason::Fault, {Refusal::OutOfOrder, "a game began out of turn", 0, {}});
                return false;
            }
            // The record is checked before a Replay is built from it. A non-empty text is the
            // reason it cannot be mirrored and goes into the goodbye.
            if (const std::string refusal = ReplayRefusal(begin->record); !refusal.empty()) {
                side.link.Close(GoodbyeReason::Fault, {Refusal::Forged, "its game cannot be mirrored here: " + refusal, 0, {}});
                return false;
            }
            mirror.replay = std::make_unique<quarrion::Replay>(begin->record, side.pictures);
            mirror.replay->Live();
        } else if (auto* progress = std::get_if<Progress>(&*m)) {
            // Progress that arrives before any Begin adds no events, but its lag is still counted.
            if (mirror.replay) mirror.replay->Extend(progress->events, progress->ticks);
            side.lagsMs.push_back(side.link.NowMs() - progress->sentMs);
        } else if (auto* result = std::get_if<Result>(&*m)) {
            mirror.result = *result;
            // End with the result's tick count bounds the replay, so that the replay can reach
            // Done.
            if (mirror.replay) mirror.replay->End(result->ticks);
            return true;
        } else if (std::holds_alternative<Goodbye>(*m)) {
            return false;
        }
        // Greetings and heartbeats need nothing here.
    }
    // The messages ran out without a Start or Result. The result is false only when the connection
    // has ended.
    return !side.link.Over();
}

// Plays the mirror on as far as the ticks received reach, a bounded number
// of ticks at a time.
void StepMirror(Mirror& mirror) {
    if (!mirror.replay) return;
    // At most 4096 steps per call, so the caller can go back to ticking and receiving. The loop
    // stops early when Step returns false.
    for (int i = 0; i < 4096 && mirror.replay->Step(); ++i) {
    }
}

// Plays game `game` on this side, mirroring the other: 0 when the mirror
// ends as the other side's game did, 1 when it differs, 3 when the
// connection ended.
int PlayGame(Side& side, uint32_t game) {
    // The sink receives the finished record when the game ends or when EndGameRecord is called.
    KeepLast sink;
    HeadlessGame local(side.pictures, {}, nullptr, &sink);
    Session& s = local.session;
    // Seeds differ per side (even for the host, odd for the guest) and per game. For example, seed
    // 1, guest, game 2 gives 1*2+1+2*1000003 = 2000009.
    SeededRandom random(side.seed * 2 + (side.host ? 0 : 1) + static_cast<uint64_t>(game) * 1'000'003);
    s.setRandom(&random);
    s.options = side.options;
    s.players.PlayerCount = 1;
    s.Player(1).PlayerName = side.host ? "Host" : "Guest";
    ComputerKeys(s);
    // The computer player has its own seed, apart from the game's random. For example, seed 1,
    // host, game 1 gives 7919+2 = 7921.
    KeyPlayer computer(side.seed * 7919 + game * 2 + (side.host ? 0 : 1));
    local.controller.NewGame(1);
    // After NewGame, the record so far holds the game's start. It is sent in Begin so the other
    // side can build its mirror from it.
    const GameRecord* record = local.controller.RecordSoFar();
    if (!record) {
        side.err << "quarrion-sim versus: the game is not recorded\n";
        return 3;
    }
    side.link.Send(Begin{game, *record});

    Mirror mirror;
    std::size_t sentEvents = 0;
    uint32_t sentTicks = 0;
    // sentEvents and sentTicks mark how far Progress has gone. Each flush sends only the events
    // past sentEvents.
    int64_t lastFlushMs = side.link.NowMs();
    long long pieces = 0;
    bool playing = true;
    Outcome mine;
    // Sends the events added since the last flush, with the previous and the new tick count. The
    // send time is stamped so the other side can measure lag.
    auto flush = [&](const GameRecord& r, uint32_t ticks) {
        Progress p{game, sentTicks, ticks, side.link.NowMs(), {}};
        p.events.assign(r.events.begin() + static_cast<std::ptrdiff_t>(sentEvents), r.events.end());
        sentEvents = r.events.size();
        sentTicks = ticks;
        lastFlushMs = p.sentMs;
        side.link.Send(p);
    };
    auto next = std::chrono::steady_clock::now();
    // Keeps going after this side's game is over, until the mirror of the other side has its
    // result and has run up to it.
    while (playing || !mirror.Done()) {
        if (playing) {
            if (side.tickMs > 0) {
                // Until the next tick is due, the other side's messages are
                // taken as they come.
                next += std::chrono::milliseconds(side.tickMs);
                for (auto now = std::chrono::steady_clock::now(); now < next; now = std::chrono::steady_clock::now()) {
                    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count();
                    // Waits at least 1 ms, so a remainder under a millisecond does not turn into a
                    // zero-wait read.
                    if (!Receive(side, mirror, game, static_cast<int>(std::max<int64_t>(wait, 1)))) {
                        side.err << "quarrion-sim versus: " << LogText(side.link.Ended(), side.link.PeerName()) << '\n';
                        return 3;
                    }
                    StepMirror(mirror);
                }
            }
            // The computer chooses its keys before the tick and sees the outcome after it.
            computer.BeforeTick(local, 1);
            local.controller.Tick();
            computer.AfterTick(local);
            if (local.controller.PieceFixedThisTick) ++pieces;
            const GameRecord* r = local.controller.RecordSoFar();
            // The game ends here when the record is gone, the game is no longer running, or
            // maxPieces pieces have been fixed.
            if (!r || s.GameState != GameState::Running || pieces >= side.maxPieces) {
                local.controller.EndGameRecord();  // nothing when the game over has kept it
                if (!sink.kept) {
                    side.err << "quarrion-sim versus: the game's record was not kept\n";
                    return 3;
                }
                const GameRecord& last = *sink.kept;
                // The final flush uses the kept record, which can hold events the last record so
                // far did not.
                flush(last, last.ticks);
                mine = OutcomeOf(s, last.ticks);
                // The last field is true when the game had stopped running on its own, rather than
                // being ended at the piece limit.
                side.link.Send(Result{game, last.ticks, mine.score, mine.lines, mine.level, mine.boardHash,
                                      s.GameState != GameState::Running});
                playing = false;
            } else if (r->ticks - sentTicks >= FlushEveryTicks || side.link.NowMs() - lastFlushMs >= FlushEveryMs ||
                       side.tickMs > 0) {
                flush(*r, r->ticks);
            }
        }
        // While playing, only messages that are already there are taken. After this side's game,
        // up to 5 ms is waited for the other side.
        if (!Receive(side, mirror, game, playing ? 0 : 5)) {
            side.err << "quarrion-sim versus: " << LogText(side.link.Ended(), side.link.PeerName()) << '\n';
            return 3;
        }
        StepMirror(mirror);
    }
    // The other side's own report, compared with what the mirror produced from its events.
    const Outcome theirs{mirror.result->ticks, mirror.result->score, mirror.result->lines, mirror.result->level,
                         mirror.result->boardHash};
    // mirror.replay is set by now, because the loop only ends when Done, which requires it.
    const Outcome mirrored = OutcomeOf(mirror.replay->session(), mirror.replay->TicksRun());
    const bool equal = theirs == mirrored;
    side.out << "game " << game << " local " << mine << '\n';
    side.out << "game " << game << " remote " << theirs << '\n';
    side.out << "game " << game << " mirror " << mirrored << (equal ? " equal" : " DIFFERS") << '\n';
    // 1 means only a difference. Connection failures returned 3 earlier.
    return equal ? 0 : 1;
}

// Nearest-rank percentile on a sorted copy, at index p*(n-1) rounded. For example, 10 values at
// 0.99 give 8.91+0.5, which is index 9, the largest. No values gives 0.
int64_t Percentile(std::vector<int64_t> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

}  // namespace

int Versus(const Args& args, std::istream&, std::ostream& out, std::ostream& err) {
    auto fail = [&err](const std::string& message) {
        err << "quarrion-sim versus: " << message << '\n';
        return 2;
    };
    Options o;
    // extended is a flag with no value; every other name takes a value.
    if (!o.Parse(args, {"host", "join", "games", "seed", "cols", "rows", "intelligence", "speed", "max-pieces",
                        "tick-ms", "name"},
                 {"extended"})) {
        return fail(o.error());
    }
    std::string joinAddress, name = "Computer";
    bool hosting = false, joining = false;
    // The loop stops one short of the end, so a --join, --host or --name given last, with no
    // value, is not seen here.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--join") joinAddress = args[i + 1], joining = true;
        if (args[i] == "--host") hosting = true;
        if (args[i] == "--name") name = args[i + 1];
    }
    // Exactly one of --host and --join must be given.
    if (hosting == joining) return fail("give either --host PORT or --join HOST:PORT");
    // Each option is read only when the one before it succeeded, so the first bad one leaves the
    // rest empty and o.error() reports it. The joining side gets 0 here so the chain goes on, and
    // the port is read only when hosting.
    auto port = hosting ? o.Int("host", 0, 65535) : std::optional<long long>(0);
    auto games = port ? o.Int("games", 1, MaxGames, 1) : std::nullopt;
    auto seed = games ? o.Int("seed", 0, 9223372036854775807LL, 1) : std::nullopt;
    auto cols = seed ? o.Int("cols", MinBoardCols, MaxBoardCols, 10) : std::nullopt;
    auto rows = cols ? o.Int("rows", MinBoardRows, MaxBoardRows, 20) : std::nullopt;
    auto intelligence = rows ? o.Int("intelligence", -2, 2, 0) : std::nullopt;
    auto speed = intelligence ? o.Int("speed", 0, 3, 3) : std::nullopt;
    auto maxPieces = speed ? o.Int("max-pieces", 1, 1000000, 150) : std::nullopt;
    auto tickMs = maxPieces ? o.Int("tick-ms", 0, 1000, 0) : std::nullopt;
    if (!tickMs) return fail(o.error());
    if (!Link::Available()) return fail("this program was built without the network game");

    const QImage atlas(QStringLiteral(":/atlas.png"));
    if (atlas.isNull()) return fail("the atlas picture is not built into this program");
    const ObstaclePictures pictures = ReadObstaclePictures(atlas.convertToFormat(QImage::Format_RGB32));

    std::string error;
    std::unique_ptr<Link> link;
    if (hosting) {
        link = Link::Host(static_cast<uint16_t>(*port), error);
        if (!link) return fail(error);
        out << "listening on port " << link->Port() << std::endl;
        // Services the link in 100 ms steps, for up to AnswerWaitMs in all.
        for (int waited = 0; !link->Connected() && waited < AnswerWaitMs; waited += 100) link->Service(100);
        if (!link->Connected()) return fail("nobody joined within " + std::to_string(AnswerWaitMs / 1000) + " seconds");
    } else {
        std::string address;
        uint16_t joinPort = 0;
        if (!Link::SplitAddress(joinAddress, address, joinPort, error)) return fail(error);
        link = Link::Join(address, joinPort, AnswerWaitMs, error);
        if (!link) return fail(error);
    }
    // The connection takes ownership of the link. hosting tells it which side it is.
    Connection connection(std::move(link), hosting);

    quarrion::Options gameOptions;
    gameOptions.BoardCols = static_cast<int>(*cols);
    gameOptions.BoardRows = static_cast<int>(*rows);
    gameOptions.Intelligence = static_cast<int>(*intelligence);
    gameOptions.GameSpeed = static_cast<int>(*speed);
    gameOptions.ExtendedBlockSet = o.Flag("extended");
    // Only the host gives a game count and offers its options; the guest sends 0 games.
    Hello hello{ProtocolVersion, BuildVersion().toStdString(), name, hosting, hosting ? static_cast<uint32_t>(*games) : 0, {}};
    if (hosting) hello.options = OfferedOptions(gameOptions);
    connection.Send(hello);

    // The other side's greeting.
    std::optional<Hello> theirs;
    // Messages other than the greeting that arrive before it are dropped.
    for (int waited = 0; !theirs && !connection.Over() && waited < AnswerWaitMs; waited += 100) {
        if (std::optional<Message> m = connection.Next(100)) {
            if (auto* h = std::get_if<Hello>(&*m)) theirs = *h;
        }
    }
    if (!theirs) {
        err << "quarrion-sim versus: "
            << (!connection.Over() ? "the other side did not greet" : LogText(connection.Ended(), connection.PeerName())) << '\n';
        return 3;
    }
    out << "playing against " << connection.PeerName() << " (Quarrion " << theirs->programVersion << ")" << std::endl;
    uint32_t gameCount = static_cast<uint32_t>(*games);
    // The guest plays with the host's offered options applied to default options, and with the
    // host's game count.
    if (!hosting) {
        quarrion::Options taken;  // the joining side's own options stay as they are
        TakeOfferedOptions(taken, theirs->options);
        gameOptions = taken;
        gameCount = theirs->games;
    }

    Side side{connection, hosting, pictures, gameOptions, static_cast<uint64_t>(*seed),
              *maxPieces, static_cast<int>(*tickMs), {}, out, err, {}, {}};
    int status = 0, equal = 0;
    uint32_t played = 0;
    // A gameCount of 0 means no limit: games go on until the connection ends.
    for (uint32_t game = 1; gameCount == 0 || game <= gameCount; ++game) {
        if (hosting) {
            // The host starts each game. The guest waits, in 100 ms reads, for the host's Start.
            connection.Send(Start{game, 0});
        } else {
            side.start.reset();
            Mirror none;
            while (!side.start) {
                if (!Receive(side, none, game, 100)) {
                    // With no game limit, a well-parted close by the host is the normal end of the
                    // run.
                    if (connection.PartedWell() && gameCount == 0) break;
                    err << "quarrion-sim versus: " << LogText(connection.Ended(), connection.PeerName()) << '\n';
                    return 3;
                }
            }
            if (!side.start) break;
        }
        const int result = PlayGame(side, game);
        if (result == 3) return 3;
        ++played;
        if (result == 0) ++equal;
        // status ends as 1 if any mirror differed, and 0 otherwise.
        status = std::max(status, result);
    }
    out << "summary games " << played << " mirrors_equal " << equal;
    if (!side.lagsMs.empty()) {
        out << " lag_ms median " << Percentile(side.lagsMs, 0.5) << " p99 " << Percentile(side.lagsMs, 0.99);
    }
    out << " bytes_sent " << connection.BytesSent() << " bytes_received " << connection.BytesReceived() << std::endl;
    connection.Close(GoodbyeReason::Done);
    return status;
}

}  // namespace quarrion::sim
