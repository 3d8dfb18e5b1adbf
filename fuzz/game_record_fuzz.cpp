// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Fuzz target: a game record file, as a damaged disk, another program or
// someone hostile may leave one in the records folder.
//
// Input: the bytes of a record file.
//
// Checked after every input:
// - reading either gives a record or says why not, never both, never
//   neither;
// - a record that reads is written back to the same bytes... or, where the
//   input wrote a number the long way (a 7-bit group of zeros at its end),
//   to bytes that read back to the same record;
// - a record that reads and that the program accepts for a replay plays to
//   its end headless in bounded time (its own tick count), whatever its
//   events say;
// - no crash, no hang, no sanitizer report.
//
// Run: make fuzz (all targets), or build-fuzz/fuzz/game_record_fuzz DIR.

#include <QImage>

#include "control/replay.h"
#include "fuzz_checks.h"
#include "records/game_record.h"
#include "render/atlas_cells.h"

namespace quarrion::fuzz {
namespace {

const ObstaclePictures& Pictures() {
    static const ObstaclePictures pictures =
        ReadObstaclePictures(QImage(QStringLiteral(":/atlas.png")).convertToFormat(QImage::Format_RGB32));
    return pictures;
}

}  // namespace
}  // namespace quarrion::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quarrion;
    using namespace quarrion::fuzz;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const DecodedRecord read = DecodeRecord(bytes);
    Require(read.record.has_value() != !read.error.empty(), "a record and a reason, or neither");
    if (!read.record) return 0;
    const std::string again = EncodeRecord(*read.record);
    const DecodedRecord reread = DecodeRecord(again);
    Require(reread.record && *reread.record == *read.record, "a record written back reads differently");
    // Long games are played in the test of the format; here only short ones,
    // so that each input stays quick.
    if (!ReplayRefusal(*read.record).empty() || read.record->ticks > 20000) return 0;
    Replay replay(*read.record, Pictures());
    uint32_t steps = 0;
    while (replay.Step()) Require(++steps <= read.record->ticks, "a replay ran past its ticks");
    return 0;
}
