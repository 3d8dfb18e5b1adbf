// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The game records' commands: play whole games through the game's own
// controller and keep their records; replay records and say whether each
// plays as recorded; print the statistics of records.
#include <QImage>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "control/headless.h"
#include "control/key_bindings.h"
#include "control/record_sink.h"
#include "control/replay.h"
#include "key_player.h"
#include "levels/computer_player.h"
#include "model/random_source.h"
#include "options.h"
#include "platform/key_codes.h"
#include "records/record_folder.h"
#include "records/statistics.h"
#include "render/atlas_cells.h"
#include "sim.h"

namespace quarrion::sim {

namespace {

// Reports as "quarrion-sim COMMAND: message" and returns 2, the status used for bad usage or
// setup.
int Fail(std::ostream& err, const std::string& command, const std::string& message) {
    err << "quarrion-sim " << command << ": " << message << '\n';
    return 2;
}

// Reads the atlas from the program's Qt resources. A null image means it was not embedded, and
// nullopt lets each caller fail with its own message. The image is converted to RGB32 before the
// obstacle pictures are read from it.
std::optional<ObstaclePictures> AtlasPictures() {
    const QImage atlas(QStringLiteral(":/atlas.png"));
    if (atlas.isNull()) return std::nullopt;
    return ReadObstaclePictures(atlas.convertToFormat(QImage::Format_RGB32));
}

// Keeps each record in a file of the folder as soon as its game ends.
class FileSink final : public RecordSink {
public:
    // One sink per game. The game number names its file, as game-N.qrec in the folder.
    FileSink(std::string folder, long long game) : folder_(std::move(folder)), game_(game) {}
    // path is set before the file is opened, so the caller can name the file even when the write
    // fails. written is the stream's state right after the encoded record is sent. The record
    // itself is kept so the caller can print its figures.
    void Keep(GameRecord record) override {
        std::ostringstream name;
        name << folder_ << "/game-" << game_ << ".qrec";
        path = name.str();
        std::ofstream file(path, std::ios::binary);
        file << EncodeRecord(record);
        written = file.good();
        kept = std::move(record);
    }
    std::string path;
    bool written = false;
    std::optional<GameRecord> kept;

private:
    std::string folder_;
    long long game_;
};

}  // namespace

// Runs whole games through the game's controller with KeyPlayer pressing the keys. Status 0 means
// every record was written; 2 means bad options, no folder, no atlas or an unwritten record.
int RecordedPlay(const Args& args, std::ostream& out, std::ostream& err) {
    Options o;
    if (!o.Parse(args, {"games", "seed", "cols", "rows", "intelligence", "max-pieces", "record", "kind", "players",
                        "speed"},
                 {"extended"})) {
        return Fail(err, "play", o.error());
    }
    std::string folder;
    // --record and --kind are also read by hand, because Options gives numbers only. The last
    // occurrence wins, matching Options.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--record") folder = args[i + 1];
    }
    std::string kind = "demo";
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--kind") kind = args[i + 1];
    }
    // Each kind maps to the level number NewGame takes: level starts at 1, practise is 0 and demo
    // is -1. The 2 only marks an unknown kind.
    const int level = kind == "level" ? 1 : kind == "practise" ? 0 : kind == "demo" ? -1 : 2;
    if (level == 2) return Fail(err, "play", "--kind must be level, practise or demo");
    // Each lookup runs only if the one before succeeded, so o.error() holds the first failure.
    // When absent, max-pieces defaults to 1000, players to 1 and speed to 3.
    auto games = o.Int("games", 1, 1000000);
    auto seed = games ? o.Int("seed", 0, 9223372036854775807LL) : std::nullopt;
    auto cols = seed ? o.Int("cols", 10, 20) : std::nullopt;
    auto rows = cols ? o.Int("rows", 16, 30) : std::nullopt;
    auto intelligence = rows ? o.Int("intelligence", -2, 2) : std::nullopt;
    auto maxPieces = intelligence ? o.Int("max-pieces", 1, 1000000000, 1000) : std::nullopt;
    auto players = maxPieces ? o.Int("players", 1, 2, 1) : std::nullopt;
    auto speed = players ? o.Int("speed", 0, 3, 3) : std::nullopt;
    if (!speed) return Fail(err, "play", o.error());
    std::error_code ec;
    // An existing folder is not an error for create_directories.
    std::filesystem::create_directories(folder, ec);
    if (ec) return Fail(err, "play", "cannot make " + folder + ": " + ec.message());
    const std::optional<ObstaclePictures> pictures = AtlasPictures();
    if (!pictures) return Fail(err, "play", "the atlas picture is not built into this program");

    for (long long g = 1; g <= *games; ++g) {
        FileSink sink(folder, g);
        HeadlessGame game(*pictures, {}, nullptr, &sink);
        Session& s = game.session;
        // The seed is seed plus the game number, so each game can be rerun from its own numbers.
        // With seed 10, game 3 uses 13. The session keeps only a pointer, and random outlives the
        // game within this iteration.
        SeededRandom random(static_cast<uint64_t>(*seed) + static_cast<uint64_t>(g));
        s.setRandom(&random);
        s.options.BoardCols = static_cast<int>(*cols);
        s.options.BoardRows = static_cast<int>(*rows);
        s.options.Intelligence = static_cast<int>(*intelligence);
        s.options.ExtendedBlockSet = o.Flag("extended");
        s.options.GameSpeed = static_cast<int>(*speed);
        s.players.PlayerCount = static_cast<int>(*players);
        // The bindings must be in place before KeyPlayer reads them from the session.
        ComputerKeys(s);
        // A different seed from the game's, so the computer's choices draw from a sequence of
        // their own.
        KeyPlayer computer(static_cast<uint64_t>(*seed) * 7919 + static_cast<uint64_t>(g));
        game.controller.NewGame(level);
        long long pieces = 0;
        while (s.GameState == GameState::Running && pieces < *maxPieces) {
            // In the demo no keys are pressed here. The game is only ticked.
            if (!IsDemo(level)) {
                for (int p = 1; p <= s.players.PlayerCount; ++p) computer.BeforeTick(game, p);
            }
            game.controller.Tick();
            // Clears the computer's aims once a piece is fixed, so the next piece gets a fresh
            // choice.
            computer.AfterTick(game);
            // Counts ticks in which a piece was fixed, not pieces per player.
            if (game.controller.PieceFixedThisTick) ++pieces;
        }
        // The check below relies on this call having passed the record to the sink's Keep.
        game.controller.EndGameRecord();
        if (!sink.kept || !sink.written) return Fail(err, "play", "the record of game " + std::to_string(g) + " was not written");
        // Only player 1's figures are printed, even in a two-player game.
        const PlayerRecord& first = sink.kept->players[0];
        out << "game " << g << " " << kind << " ticks " << sink.kept->ticks << " pieces " << first.stats.Pieces()
            << " lines " << first.lines << " score " << first.score << " record " << sink.path << '\n';
    }
    return 0;
}

// A file that cannot be read, is refused, or plays differently is reported on out and sets status
// 1. The remaining files are still tried. 2 is kept for no files or no atlas.
int Replay(const Args& args, std::istream&, std::ostream& out, std::ostream& err) {
    if (args.empty()) return Fail(err, "replay", "name the record files to replay");
    const std::optional<ObstaclePictures> pictures = AtlasPictures();
    if (!pictures) return Fail(err, "replay", "the atlas picture is not built into this program");
    int status = 0;
    for (const std::string& path : args) {
        const RecordFile file = RecordFolder::Read(path);
        if (!file.record) {
            out << path << ": cannot be read: " << file.error << '\n';
            status = 1;
            continue;
        }
        // An empty refusal means the record can be replayed.
        if (const std::string refusal = ReplayRefusal(*file.record); !refusal.empty()) {
            out << path << ": cannot be replayed: " << refusal << '\n';
            status = 1;
            continue;
        }
        // Qualified because this function's own name, sim::Replay, hides the class.
        quarrion::Replay replay(*file.record, *pictures);
        replay.RunToEnd();
        const std::string difference = replay.Difference();
        if (difference.empty()) {
            out << path << ": identical\n";
        } else {
            out << path << ": differs: " << difference << '\n';
            status = 1;
        }
    }
    return status;
}

// Unreadable files are reported on err and skipped. Statistics are still printed over the records
// that were read, even if none were, and the status becomes 1.
int Stats(const Args& args, std::istream&, std::ostream& out, std::ostream& err) {
    if (args.empty()) return Fail(err, "stats", "name the record files");
    std::vector<GameRecord> records;
    int status = 0;
    for (const std::string& path : args) {
        RecordFile file = RecordFolder::Read(path);
        if (!file.record) {
            err << path << ": cannot be read: " << file.error << '\n';
            status = 1;
            continue;
        }
        records.push_back(std::move(*file.record));
    }
    out << StatisticsText(Collect(records));
    return status;
}

}  // namespace quarrion::sim
