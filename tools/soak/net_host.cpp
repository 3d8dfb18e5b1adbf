// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "net_host.h"

#include <sys/resource.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "control/headless.h"
#include "control/network_game.h"
#include "control/record_sink.h"
#include "control/replay.h"
#include "net/connection.h"
#include "net/link.h"
#include "platform/clock.h"
#include "render/atlas_cells.h"

namespace quarrion::soak {

namespace {

constexpr int PollMs = 20;  // the window's network timer
// The game is ticked at the network game's own pace.
constexpr int TickMs = NetworkGame::TickMs;
constexpr int ReportEveryMs = 5000;
// How long to wait for a guest to connect. This plus the countdown is also how long to wait for
// the first game to begin.
constexpr int JoinWaitMs = 30'000;

// The records of this side's games are not kept: counted only.
class CountRecords final : public RecordSink {
public:
    // Only counts the records handed over; nothing of them is kept.
    void Keep(GameRecord) override { ++kept; }
    long long kept = 0;
};

// The resident set from /proc/self/status, in KiB (0 when it cannot be read).
long long RssKib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The number follows the "VmRSS:" prefix. atoll skips the spaces before it and stops at
        // the " kB" unit.
        if (line.rfind("VmRSS:", 0) == 0) return std::atoll(line.c_str() + 6);
    }
    return 0;
}

// User plus system CPU time of the whole process, in seconds.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "quarrion-soak net-host: %s\n", why.c_str());
    return 2;
}

}  // namespace

int NetHost(uint16_t port, int seconds) {
    if (!net::Link::Available()) return Fail("this program was built without the network game");
    const QImage atlas(QStringLiteral(":/atlas.png"));
    if (atlas.isNull()) return Fail("the atlas picture is not built into this program");
    const ObstaclePictures obstacles = ReadObstaclePictures(atlas.convertToFormat(QImage::Format_RGB32));

    std::string error;
    std::unique_ptr<net::Link> link = net::Link::Host(port, error);
    if (!link) return Fail(error);
    std::printf("listening on port %u\n", static_cast<unsigned>(link->Port()));
    std::fflush(stdout);
    // Services the link in 100 ms steps until a guest connects or JoinWaitMs has passed.
    for (int waited = 0; !link->Connected() && waited < JoinWaitMs; waited += 100) link->Service(100);
    if (!link->Connected()) return Fail("nobody joined within " + std::to_string(JoinWaitMs / 1000) + " seconds");

    // The window's game, on services that show nothing.
    BlankScreen screen;
    CountRecords records;
    // Every screen request gets the same blank screen, and the records of finished games are only
    // counted.
    HeadlessGame local(obstacles, [&screen](Session&) -> GameScreen* { return &screen; }, nullptr, &records);
    Session& session = local.session;
    session.Player(1).PlayerName = "Soak host";
    SystemClock clock;
    auto connection = std::make_unique<net::Connection>(std::move(link), true);
    // NetworkGame drives the session and controller through these services and owns the
    // connection. The true argument makes this side the host.
    NetworkGame game(NetworkGameServices{session, local.controller, screen, obstacles}, std::move(connection), true,
                     session.Player(1).PlayerName, clock.MonotonicMs());

    // Ticks, polls and reports are scheduled at absolute times that advance by fixed steps, so a
    // late pass does not push the later ones back.
    int64_t nextPoll = clock.MonotonicMs(), nextTick = nextPoll, nextReport = 0;
    const int64_t joined = nextPoll;
    // Stays -1 until the network game reaches Playing. The run time, the reports and the resource
    // baselines all count from then.
    int64_t begun = -1;
    long long startRss = 0, maxRss = 0, ownGames = 0;
    double startCpu = 0;
    bool named = false;
    auto report = [&](int64_t now) {
        const long long rss = RssKib();
        maxRss = std::max(maxRss, rss);
        Replay* mirror = game.mirror();
        std::printf("at %.1f s: rss_kib %lld mirror_ticks %u events_waiting %zu bytes_received %llu\n",
                    static_cast<double>(now - begun) / 1000.0, rss, mirror ? mirror->TicksRun() : 0u,
                    mirror ? mirror->EventsWaiting() : std::size_t{0},
                    static_cast<unsigned long long>(game.connection().BytesReceived()));
        std::fflush(stdout);
    };
    for (;;) {
        int64_t now = clock.MonotonicMs();
        if (now >= nextTick) {
            nextTick += TickMs;
            // Ticks only while the session is running, but the tick schedule advances either way.
            if (session.GameState == GameState::Running) {
                local.controller.Tick();
                game.AfterTick(now);
            }
            // Its player waits for nothing: a game of its own that is over
            // starts again, so that this side goes on playing too.
            if (begun >= 0 && game.stage() == NetworkGame::Stage::Playing && session.Player(1).PlayerBoard.GameOver) {
                local.controller.NewGame(1);
                ++ownGames;
            }
        }
        if (now >= nextPoll) {
            nextPoll += PollMs;
            // Poll is called every PollMs, as the window's network timer would.
            game.Poll(now);
        }
        // The peer's name is printed once, as soon as the connection knows it.
        if (!named && !game.connection().PeerName().empty()) {
            named = true;
            std::printf("playing against %s\n", game.connection().PeerName().c_str());
            std::fflush(stdout);
        }
        // ownGames starts at 1 for the game that began with Playing. startRss and startCpu are the
        // baselines for the final summary.
        if (begun < 0 && game.stage() == NetworkGame::Stage::Playing) {
            begun = now;
            ownGames = 1;
            startRss = RssKib();
            startCpu = CpuSeconds();
            nextReport = now;
        }
        if (begun >= 0 && now >= nextReport) {
            nextReport += ReportEveryMs;
            report(now);
        }
        // Stops when the connection ends, when the time is up, or when no game began within the
        // join wait plus the countdown.
        const bool over = game.connection().Over() || game.stage() == NetworkGame::Stage::Closed;
        const bool done = begun >= 0 && now - begun >= int64_t{seconds} * 1000;
        const bool late = begun < 0 && now - joined >= JoinWaitMs + NetworkGame::CountdownMs;
        if (over || done || late) break;
        now = clock.MonotonicMs();
        // Sleeps until the earlier of the next tick and the next poll. If that time has already
        // passed, the loop goes round at once.
        const int64_t wait = std::min(nextTick, nextPoll) - now;
        if (wait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    }
    const int64_t end = clock.MonotonicMs();
    const bool open = !game.connection().Over();
    if (begun >= 0) {
        report(end);
        const long long endRss = RssKib();
        std::printf(
            "net-host: played %.1f s, %lld own games; rss_kib start %lld max %lld end %lld; cpu_s %.2f; "
            "bytes_received %llu bytes_sent %llu; connection %s\n",
            static_cast<double>(end - begun) / 1000.0, ownGames, startRss, std::max(maxRss, endRss), endRss,
            CpuSeconds() - startCpu, static_cast<unsigned long long>(game.connection().BytesReceived()),
            static_cast<unsigned long long>(game.connection().BytesSent()), open ? "open" : "ended");
    } else {
        std::printf("net-host: no game began; rss_kib %lld; connection %s\n", RssKib(), open ? "open" : "ended");
    }
    std::fflush(stdout);
    // An ended connection gives 3 with its reason, even when the full time was played.
    if (!open) {
        std::fprintf(stderr, "quarrion-soak net-host: %s\n",
                     net::LogText(game.connection().Ended(), game.connection().PeerName()).c_str());
        return 3;
    }
    // Leaves while the connection is still open. Returns 3 when no game ever began.
    game.Leave();
    return begun >= 0 ? 0 : 3;
}

}  // namespace quarrion::soak
