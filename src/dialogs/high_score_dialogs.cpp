// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "dialogs/high_score_dialogs.h"

#include <QWidget>

#include "dialogs/high_scores_dlg.h"
#include "dialogs/new_high_score_dlg.h"

namespace quarrion {

// The result of exec is not checked: the name and quote are read from the dialog however it
// closed.
HighScoreEntryText WidgetHighScoreDialogs::AskNewHighScore(const Session& session, IOFunctions& io) {
    NewHighScoreDlg dialog(session, io, owner_);
    dialog.exec();
    return {dialog.name(), dialog.quote()};
}

void WidgetHighScoreDialogs::ShowHighScores(Session& session, IOFunctions& io) {
    HighScoresDlg dialog(session, io, prompts_, owner_);
    std::vector<std::optional<GameRecord>> kept;
    // Without a find function, kept stays empty and no row offers Watch.
    if (watching_.find) kept = watching_.find();
    std::vector<bool> watchable;
    for (const auto& record : kept) watchable.push_back(record.has_value());
    dialog.OfferWatch(watchable);
    dialog.exec();
    const std::optional<int> chosen = dialog.watchChosen();
    // The dialog offers Watch only where kept holds a record, so the chosen index always names a
    // present record.
    if (chosen && watching_.watch) watching_.watch(*kept.at(static_cast<std::size_t>(*chosen)));
}

QFont HighScoreDialogFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    return font;
}

}  // namespace quarrion
