// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "records/game_record.h"

#include <limits>
#include <numeric>

namespace quarrion {

namespace {

// The file: "QREC", the format version, then every field in a fixed order.
// Whole numbers are written in 7-bit groups, the low first (signed ones
// zigzagged), so that small numbers take one byte; texts as their length
// and their bytes. The events' ticks are the difference to the one before.
constexpr char Magic[4] = {'Q', 'R', 'E', 'C'};
constexpr uint64_t FormatVersion = 1;
constexpr char EndMark[4] = {'E', 'N', 'D', '.'};

constexpr std::size_t MaxText = 4096;
constexpr uint64_t MaxEvents = 1'000'000;
constexpr uint64_t MaxOptions = 256;
constexpr uint64_t MaxValues = 64;

class Writer {
public:
    void Unsigned(uint64_t v) {
        while (v >= 0x80) {
            out_.push_back(static_cast<char>((v & 0x7F) | 0x80));
            v >>= 7;
        }
        out_.push_back(static_cast<char>(v));
    }
    void Signed(int64_t v) { Unsigned((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
    void Flag(bool b) { out_.push_back(b ? '\1' : '\0'); }
    void Text(const std::string& s) {
        Unsigned(s.size());
        out_ += s;
    }
    void Bytes(const char* b, std::size_t n) { out_.append(b, n); }
    // Cells as runs of one code: a board is mostly empty.
    void Cells(const std::string& cells) {
        std::vector<std::pair<uint64_t, char>> runs;
        for (char c : cells) {
            if (!runs.empty() && runs.back().second == c) {
                ++runs.back().first;
            } else {
                runs.emplace_back(1, c);
            }
        }
        Unsigned(runs.size());
        for (const auto& [n, c] : runs) {
            Unsigned(n);
            out_.push_back(c);
        }
    }
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

// Reads what Writer wrote; the first thing that does not read stops it,
// and every later read gives zero, so a caller checks ok() at the end.
class Reader {
public:
    explicit Reader(const std::string& bytes) : in_(bytes) {}
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    std::size_t position() const { return at_; }
    bool AtEnd() const { return at_ == in_.size(); }

    void Fail(const std::string& why) {
        if (error_.empty()) error_ = why + " at byte " + std::to_string(at_);
    }
    uint64_t Unsigned() {
        uint64_t v = 0;
        for (int shift = 0; ok(); shift += 7) {
            if (at_ >= in_.size()) {
                Fail("the record ends too soon");
                return 0;
            }
            const auto byte = static_cast<uint8_t>(in_[at_++]);
            if (shift == 63 && byte > 1) {
                Fail("a number is too large");
                return 0;
            }
            v |= static_cast<uint64_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) return v;
        }
        return 0;
    }
    int64_t Signed() {
        const uint64_t z = Unsigned();
        return static_cast<int64_t>(z >> 1) ^ -static_cast<int64_t>(z & 1);
    }
    // A signed whole number that must lie in [lo, hi].
    int Int(int64_t lo, int64_t hi, const char* what) {
        const int64_t v = Signed();
        if (ok() && (v < lo || v > hi)) Fail(std::string(what) + " is out of range");
        return ok() ? static_cast<int>(v) : 0;
    }
    uint64_t Count(uint64_t max, const char* what) {
        const uint64_t v = Unsigned();
        if (ok() && v > max) Fail(std::string("too many ") + what);
        return ok() ? v : 0;
    }
    bool Flag() {
        if (at_ >= in_.size()) {
            Fail("the record ends too soon");
            return false;
        }
        const char c = in_[at_++];
        if (c != 0 && c != 1) Fail("a yes-or-no value is neither");
        return c == 1;
    }
    std::string Text() {
        const uint64_t n = Count(MaxText, "characters in a text");
        if (!ok()) return {};
        if (n > in_.size() - at_) {
            Fail("the record ends too soon");
            return {};
        }
        std::string s = in_.substr(at_, n);
        at_ += n;
        return s;
    }
    std::string Cells() {
        const uint64_t runs = Count(MaxText, "runs of cells");
        std::string cells;
        for (uint64_t i = 0; i < runs && ok(); ++i) {
            const uint64_t n = Count(MaxText, "cells");
            if (!ok() || at_ >= in_.size()) {
                Fail("the record ends too soon");
                break;
            }
            if (cells.size() + n > MaxText) {
                Fail("a board is too large");
                break;
            }
            cells.append(n, in_[at_++]);
        }
        return cells;
    }
    bool Expect(const char* bytes, std::size_t n, const char* what) {
        if (in_.size() - at_ < n || in_.compare(at_, n, bytes, n) != 0) {
            Fail(std::string("no ") + what);
            return false;
        }
        at_ += n;
        return true;
    }

private:
    const std::string& in_;
    std::size_t at_ = 0;
    std::string error_;
};

constexpr int64_t Int32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t Int32Max = std::numeric_limits<int32_t>::max();

void WriteStats(Writer& w, const PlayerRecordStats& s) {
    for (int n : s.piecesByShape) w.Signed(n);
    for (int n : s.clearsBySize) w.Signed(n);
    for (int n : {s.longestWithoutBar, s.runWithoutBar, s.choices, s.choicesChanged, s.kinder, s.crueller}) {
        w.Signed(n);
    }
}

void ReadStats(Reader& r, PlayerRecordStats& s) {
    for (int& n : s.piecesByShape) n = r.Int(0, Int32Max, "a piece count");
    for (int& n : s.clearsBySize) n = r.Int(0, Int32Max, "a clear count");
    for (int* n : {&s.longestWithoutBar, &s.runWithoutBar, &s.choices, &s.choicesChanged, &s.kinder, &s.crueller}) {
        *n = r.Int(0, Int32Max, "a count");
    }
}


// The events, each tick as the difference to the one before (the first to
// tickBefore).
void WriteEvents(Writer& w, const std::vector<GameEvent>& events, uint32_t tickBefore) {
    w.Unsigned(events.size());
    uint32_t tick = tickBefore;
    for (const GameEvent& e : events) {
        w.Unsigned(e.tick - tick);
        tick = e.tick;
        w.Unsigned(static_cast<uint64_t>(e.kind));
        switch (e.kind) {
        case EventKind::Key:
        case EventKind::FallWaits: w.Signed(e.value); break;
        case EventKind::Control:
            w.Signed(e.player);
            w.Signed(e.value);
            break;
        case EventKind::Pause:
        case EventKind::Resume: break;
        case EventKind::Answer: w.Text(e.text); break;
        case EventKind::Option:
            w.Text(e.text);
            w.Signed(e.value);
            break;
        case EventKind::KeyBindings:
            w.Unsigned(e.values.size());
            for (int v : e.values) w.Signed(v);
            break;
        }
    }
}

std::vector<GameEvent> ReadEvents(Reader& r, std::size_t totalBytes, uint32_t tickBefore, uint64_t maxEvents) {
    std::vector<GameEvent> read;
    const uint64_t events = r.Count(maxEvents, "events");
    // Every event takes two bytes at least: no more can follow than there are.
    if (r.ok() && events > (totalBytes - r.position()) / 2) r.Fail("the record ends too soon");
    uint64_t tick = tickBefore;
    for (uint64_t i = 0; i < events && r.ok(); ++i) {
        GameEvent e;
        tick += r.Unsigned();
        if (tick > std::numeric_limits<uint32_t>::max()) r.Fail("an event comes too late");
        e.tick = static_cast<uint32_t>(tick);
        const uint64_t kind = r.Unsigned();
        if (!r.ok()) break;
        if (kind < static_cast<uint64_t>(EventKind::Key) || kind > static_cast<uint64_t>(EventKind::FallWaits)) {
            r.Fail("an event of an unknown kind");
            break;
        }
        e.kind = static_cast<EventKind>(kind);
        switch (e.kind) {
        case EventKind::Key: e.value = r.Int(0, 255, "a key code"); break;
        case EventKind::FallWaits: e.value = r.Int(0, 1, "a fall wait"); break;
        case EventKind::Control:
            e.player = r.Int(1, 2, "a player");
            e.value = r.Int(0, ControlCount - 1, "a control");
            break;
        case EventKind::Pause:
        case EventKind::Resume: break;
        case EventKind::Answer: e.text = r.Text(); break;
        case EventKind::Option:
            e.text = r.Text();
            e.value = r.Int(Int32Min, Int32Max, "an option");
            break;
        case EventKind::KeyBindings: {
            const uint64_t n = r.Count(MaxValues, "key bindings");
            for (uint64_t k = 0; k < n && r.ok(); ++k) e.values.push_back(r.Int(0, 255, "a key code"));
            break;
        }
        }
        read.push_back(std::move(e));
    }
    return read;
}

}  // namespace

int PlayerRecordStats::Pieces() const { return std::accumulate(piecesByShape.begin(), piecesByShape.end(), 0); }

uint64_t BoardHash(const std::string& cells) {
    uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (char c : cells) {
        h ^= static_cast<uint8_t>(c);
        h *= 1099511628211ull;
    }
    return h;
}

std::string EncodeRecord(const GameRecord& r) {
    Writer w;
    w.Bytes(Magic, sizeof Magic);
    w.Unsigned(FormatVersion);
    w.Text(r.programVersion);
    w.Signed(r.rulesVersion);
    w.Signed(r.startedMs);
    w.Signed(r.startLevel);
    w.Signed(r.playerCount);
    w.Signed(r.leftPlayer);
    w.Signed(r.bossKey);
    for (const PlayerRecord& p : r.players) {
        w.Text(p.name);
        w.Unsigned(p.keys.size());
        for (int k : p.keys) w.Signed(k);
        w.Cells(p.boardBefore);
    }
    w.Unsigned(r.options.size());
    for (const auto& [key, value] : r.options) {
        w.Text(key);
        w.Signed(value);
    }
    w.Flag(r.noClipping);
    w.Unsigned(r.random.seed);
    w.Unsigned(r.random.draws);
    w.Signed(r.tickCounter);
    w.Flag(r.pieceFixedThisTick);
    w.Text(r.typedKeys);

    WriteEvents(w, r.events, 0);

    w.Signed(r.ticks);
    w.Signed(r.durationMs);
    w.Signed(static_cast<int>(r.ending));
    w.Flag(r.enteredHighScores);
    for (const PlayerRecord& p : r.players) {
        w.Signed(p.score);
        w.Signed(p.lines);
        w.Signed(p.level);
        w.Unsigned(p.boardHash);
        w.Flag(p.gameOver);
        w.Flag(p.gameComplete);
        WriteStats(w, p.stats);
    }
    w.Bytes(EndMark, sizeof EndMark);
    return w.Take();
}

DecodedRecord DecodeRecord(const std::string& bytes) {
    if (bytes.size() > MaxRecordBytes) return {std::nullopt, "the record is larger than any game makes"};
    Reader r(bytes);
    GameRecord g;
    if (!r.Expect(Magic, sizeof Magic, "game record")) return {std::nullopt, "this is not a game record"};
    const uint64_t format = r.Unsigned();
    if (r.ok() && format != FormatVersion) {
        return {std::nullopt, "the record is of format " + std::to_string(format) + ", this program reads format " +
                                  std::to_string(FormatVersion)};
    }
    g.programVersion = r.Text();
    g.rulesVersion = r.Int(0, Int32Max, "the rules version");
    g.startedMs = r.Signed();
    g.startLevel = r.Int(-1, LastLevel, "the first level");
    g.playerCount = r.Int(1, 2, "the player count");
    g.leftPlayer = r.Int(1, 2, "the left player");
    g.bossKey = r.Int(0, 255, "the boss key");
    for (PlayerRecord& p : g.players) {
        p.name = r.Text();
        const uint64_t keys = r.Count(MaxValues, "key bindings");
        for (uint64_t k = 0; k < keys && r.ok(); ++k) {
            const int code = r.Int(0, 255, "a key code");
            if (k < p.keys.size()) p.keys[k] = code;
        }
        p.boardBefore = r.Cells();
    }
    const uint64_t options = r.Count(MaxOptions, "options");
    for (uint64_t i = 0; i < options && r.ok(); ++i) {
        std::string key = r.Text();
        const int value = r.Int(Int32Min, Int32Max, "an option");
        g.options.emplace_back(std::move(key), value);
    }
    g.noClipping = r.Flag();
    g.random.seed = r.Unsigned();
    g.random.draws = r.Unsigned();
    g.tickCounter = r.Int(0, 1000, "the tick counter");
    g.pieceFixedThisTick = r.Flag();
    g.typedKeys = r.Text();

    g.events = ReadEvents(r, bytes.size(), 0, MaxEvents);

    g.ticks = static_cast<uint32_t>(r.Int(0, std::numeric_limits<uint32_t>::max() >> 1, "the tick count"));
    if (r.ok() && !g.events.empty() && g.events.back().tick > g.ticks) r.Fail("an event comes after the end");
    g.durationMs = r.Signed();
    const int ending = r.Int(0, 1, "the ending");
    g.ending = static_cast<GameEnding>(ending);
    g.enteredHighScores = r.Flag();
    for (PlayerRecord& p : g.players) {
        p.score = r.Int(Int32Min, Int32Max, "a score");
        p.lines = r.Int(Int32Min, Int32Max, "a line count");
        p.level = r.Int(-1, LastLevel, "a level");
        p.boardHash = r.Unsigned();
        p.gameOver = r.Flag();
        p.gameComplete = r.Flag();
        ReadStats(r, p.stats);
    }
    r.Expect(EndMark, sizeof EndMark, "end of the record");
    if (r.ok() && !r.AtEnd()) r.Fail("something follows the end of the record");
    if (!r.ok()) return {std::nullopt, r.error()};
    return {std::move(g), {}};
}

std::string EncodeEvents(const std::vector<GameEvent>& events, uint32_t tickBefore) {
    Writer w;
    WriteEvents(w, events, tickBefore);
    return w.Take();
}

DecodedEvents DecodeEvents(const std::string& bytes, uint32_t tickBefore, std::size_t maxEvents) {
    Reader r(bytes);
    std::vector<GameEvent> events = ReadEvents(r, bytes.size(), tickBefore, maxEvents);
    if (r.ok() && !r.AtEnd()) r.Fail("something follows the events");
    if (!r.ok()) return {std::nullopt, r.error()};
    return {std::move(events), {}};
}

}  // namespace quarrion
