// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The records of the games played in the window go to the records folder
// while the "Keep Game Records" option is on.
#pragma once

#include "control/record_sink.h"
#include "model/session.h"
#include "records/record_folder.h"

namespace quarrion {

class RecordKeeper final : public RecordSink {
public:
    RecordKeeper(const Session& session, RecordFolder& folder) : session_(session), folder_(folder) {}
    void Keep(GameRecord record) override;

private:
    const Session& session_;
    RecordFolder& folder_;
};

// The results of the high score table, for the folder to keep their games.
std::vector<TableResult> TableResults(const HighScoreTable& table);

}  // namespace quarrion
