// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "records/game_record.h"

#include <limits>
#include <numeric>

#include "records/byte_codec.h"

namespace quarrion {

namespace {

// The file: "QREC", the format version, then every field in a fixed order,
// in the byte forms of records/byte_codec.h. The events' ticks are the
// difference to the one before.
constexpr char Magic[4] = {'Q', 'R', 'E', 'C'};
// DecodeRecord refuses any other number, so a change to the byte layout below means raising this
// and keeping EncodeRecord and DecodeRecord in step.
constexpr uint64_t FormatVersion = 1;
// Written after the last field. DecodeRecord demands it and then nothing more, so a truncated file
// that happens to end on a field boundary is still refused.
constexpr char EndMark[4] = {'E', 'N', 'D', '.'};

// These bounds apply while reading, before anything is allocated. MaxText caps a text's length,
// the number of runs of cells, each run and a whole board. MaxValues caps key bindings, both in a
// player and in a KeyBindings event.
constexpr std::size_t MaxText = 4096;
constexpr uint64_t MaxEvents = 1'000'000;
constexpr uint64_t MaxOptions = 256;
constexpr uint64_t MaxValues = 64;

// The shared forms, and the board's cells as runs of one code: a board is
// mostly empty.
class Writer : public ByteWriter {
public:
    // Each run is written as its length, then its one code byte. Example: "..AA." gives runs
    // (2,'.'), (2,'A'), (1,'.'), written as 3, 2, '.', 2, 'A', 1, '.'. An empty board writes just
    // 0.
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
};

// Reads what Writer wrote; every error names the byte it was found at.
class Reader : public ByteReader {
public:
    explicit Reader(const std::string& bytes) : ByteReader(bytes, "record", true) {}

    // A signed whole number that must lie in [lo, hi], which int holds.
    int Int(int64_t lo, int64_t hi, const char* what) { return static_cast<int>(Whole(lo, hi, what)); }
    // Count bounds the length first, so a damaged length can neither exceed MaxText nor, through
    // Bytes, read past the input.
    std::string Text() { return Bytes(Count(MaxText, "characters in a text")); }
    std::string Cells() {
        const uint64_t runs = Count(MaxText, "runs of cells");
        std::string cells;
        for (uint64_t i = 0; i < runs && ok(); ++i) {
            const uint64_t n = Count(MaxText, "cells");
            if (!ok()) break;
            // Checked here so that a run whose code byte is missing stops before n copies of a
            // zero are appended.
            if (AtEnd()) {
                EndsTooSoon();
                break;
            }
            // The total is capped as well as each run: 4096 runs of 4096 cells would otherwise
            // expand a small record into a board of millions of cells.
            if (cells.size() + n > MaxText) {
                Fail("a board is too large");
                break;
            }
            cells.append(n, static_cast<char>(Byte()));
        }
        return cells;
    }
    // Unlike Skip, a mismatch here is an error that names what was looked for.
    bool Expect(const char* bytes, std::size_t n, const char* what) {
        if (Skip(bytes, n)) return true;
        Fail(std::string("no ") + what);
        return false;
    }
};

constexpr int64_t Int32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t Int32Max = std::numeric_limits<int32_t>::max();

// The fixed-size arrays are written without a length. ReadStats reads the same count back in the
// same order, so the two must change together.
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
        // The difference is taken in uint32_t, so events must come in non-decreasing tick order,
        // with the first not before tickBefore. Example: ticks 5, 5, 9 with tickBefore 0 are
        // written as 5, 0, 4.
        w.Unsigned(e.tick - tick);
        tick = e.tick;
        w.Unsigned(static_cast<uint64_t>(e.kind));
        // Each kind writes only the fields it uses, and ReadEvents must read exactly the same ones
        // for the same kind.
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
        // Deltas are unsigned, so no event can come before tickBefore. Summing in 64 bits lets a
        // total past uint32_t be caught.
        tick += r.Unsigned();
        if (tick > std::numeric_limits<uint32_t>::max()) r.Fail("an event comes too late");
        e.tick = static_cast<uint32_t>(tick);
        const uint64_t kind = r.Unsigned();
        if (!r.ok()) break;
        // The valid kinds are the enum's contiguous range from Key (1) to FallWaits (8). A new
        // kind must stay inside that range or this check must widen.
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
        // The event is pushed even after an error inside it; the callers throw away the whole
        // vector when the reader is not ok.
        read.push_back(std::move(e));
    }
    return read;
}

}  // namespace

int PlayerRecordStats::Pieces() const { return std::accumulate(piecesByShape.begin(), piecesByShape.end(), 0); }

// Each byte is xored in and then multiplied, so equal boards give equal numbers and the order of
// the cells matters.
uint64_t BoardHash(const std::string& cells) {
    uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (char c : cells) {
        h ^= static_cast<uint8_t>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// The field order here is the file format, and DecodeRecord reads the fields back in exactly this
// order. Both players are always written, even in a one-player game.
std::string EncodeRecord(const GameRecord& r) {
    Writer w;
    w.Bytes(std::string(Magic, sizeof Magic));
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
    // The seed and the draw count are stored whole, so a replay can put the random source back
    // into the same state.
    w.Unsigned(r.random.seed);
    w.Unsigned(r.random.draws);
    w.Signed(r.tickCounter);
    w.Flag(r.pieceFixedThisTick);
    w.Text(r.typedKeys);

    // The first event's tick is counted from 0, the start of the game.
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
    w.Bytes(std::string(EndMark, sizeof EndMark));
    return w.Take();
}

DecodedRecord DecodeRecord(const std::string& bytes) {
    // Checked before anything is read, so no field can make the reader work through more than
    // MaxRecordBytes.
    if (bytes.size() > MaxRecordBytes) return {std::nullopt, "the record is larger than any game makes"};
    Reader r(bytes);
    GameRecord g;
    if (!r.Expect(Magic, sizeof Magic, "game record")) return {std::nullopt, "this is not a game record"};
    const uint64_t format = r.Unsigned();
    // The format is compared only when it was read. When the input ends here, the reader is in
    // error, every later read gives zero, and that first error is returned at the end.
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
        // Every stored code is read and range-checked, but only as many as the player's array
        // holds are kept, so extra bindings are dropped rather than refused.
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

    // The event count is bounded by MaxEvents and by what is left of the whole input.
    g.events = ReadEvents(r, bytes.size(), 0, MaxEvents);

    // uint32_t's maximum shifted right by one is 2147483647, the largest int, so the count passes
    // through Int unchanged and the cast back is exact.
    g.ticks = static_cast<uint32_t>(r.Int(0, std::numeric_limits<uint32_t>::max() >> 1, "the tick count"));
    // An event's tick is the number of ticks run before it, so an event whose tick equals ticks
    // (one that came after the last tick) is allowed.
    if (r.ok() && !g.events.empty() && g.events.back().tick > g.ticks) r.Fail("an event comes after the end");
    g.durationMs = r.Signed();
    // 0 and 1 are GameEnding's Over and Abandoned.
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
    // Reads after a failure give zero, so success is decided only here, and the error reported is
    // the first one found.
    if (r.ok() && !r.AtEnd()) r.Fail("something follows the end of the record");
    if (!r.ok()) return {std::nullopt, r.error()};
    return {std::move(g), {}};
}

// Only differences are written, so the reader must pass the same tickBefore to get the same ticks
// back.
std::string EncodeEvents(const std::vector<GameEvent>& events, uint32_t tickBefore) {
    Writer w;
    WriteEvents(w, events, tickBefore);
    return w.Take();
}

// The check here is maxEvents in place of MaxEvents. There is no magic, version or end mark, so
// the bytes must be exactly the events, with nothing after them.
DecodedEvents DecodeEvents(const std::string& bytes, uint32_t tickBefore, std::size_t maxEvents) {
    Reader r(bytes);
    std::vector<GameEvent> events = ReadEvents(r, bytes.size(), tickBefore, maxEvents);
    if (r.ok() && !r.AtEnd()) r.Fail("something follows the events");
    if (!r.ok()) return {std::nullopt, r.error()};
    return {std::move(events), {}};
}

}  // namespace quarrion
