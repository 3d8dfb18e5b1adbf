// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The real main window over an in-memory store, with the game's prompts,
// sound, clock and high score dialogs replaced by fakes, at 700 x 500.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "control/game_controller.h"
#include "dialogs/setup_dialogs.h"
#include "fake_desktop_opener.h"
#include "fake_prompts.h"
#include "fake_pads.h"
#include "fake_services.h"
#include "memory_store.h"
#include "model/session.h"
#include "persist/io_functions.h"
#include "qt_app.h"
#include "records/record_folder.h"
#include "shell/main_form.h"

namespace quarrion::test {

class GameWindowTest : public ::testing::Test {
protected:
    GameWindowTest() {
        EnsureApp();
        store.values[{"Main Form", "Max"}] = "False";
        store.values[{"Main Form", "Width"}] = QString::number(700 * 15);
        store.values[{"Main Form", "Height"}] = QString::number(500 * 15);
    }
    ~GameWindowTest() override {
        // The fake prompts answer the question with Yes.
        if (form) form->close();
    }
    // The window over `store`, or over another store a test watches.
    void OpenWindow(bool soundFilesPresent = true, SettingsStore* otherStore = nullptr) {
        // Never a developer's real pad, nor a real browser.
        MainFormServices services{otherStore ? *otherStore : store, prompts, sound, clock, highScores, setupDialogs,
                                  opener, OpenFakePads(pads)};
        services.soundFilesPresent = soundFilesPresent;
        services.seed = 7;
        services.records = records;
        form = std::make_unique<MainForm>(services);
        setupDialogs.SetOwner(form.get());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // Starts a game of the given mode (1 level, 0 practise, -1 demo) whose
    // ticks only the test calls.
    void StartGame(int level, int players = 1) {
        form->session().players.PlayerCount = players;
        form->controller().NewGame(level);
        form->animateTimer().stop();
    }
    Session& session() { return form->session(); }
    // The settings of one section, as key=value lines.
    QStringList Section(const QString& section) const {
        QStringList lines;
        for (auto it = store.values.begin(); it != store.values.end(); ++it) {
            if (it.key().first == section) lines.append(it.key().second + QLatin1Char('=') + it.value());
        }
        return lines;
    }

    MemoryStore store;
    IOFunctions io{store};
    FakePrompts prompts;
    FakeSound sound;
    FakeClock clock;
    ScriptedHighScoreDialogs highScores;
    WidgetSetupDialogs setupDialogs{nullptr, prompts};
    FakeDesktopOpener opener;
    FakePadSource pads;
    RecordFolder* records = nullptr;  // where the window keeps its games; null: nowhere
    std::unique_ptr<MainForm> form;
};

}  // namespace quarrion::test
