// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The texts the renderer draws on the game screen, in every language and
// in a pseudo-language 40 % longer: each fits its box (a caption too long
// for the panel is drawn smaller, never cut), and the pseudo-language
// shows that none is left in English. The screens are saved as pictures
// in the build tree (l10n-screens/) to be looked at.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QTranslator>
#include <algorithm>
#include <memory>
#include <set>

#include "fake_prompts.h"
#include "model/session.h"
#include "platform/program_exit.h"
#include "pseudo_translator.h"
#include "qt_app.h"
#include "render/renderer.h"
#include "render/text.h"

namespace quarrion::test {
namespace {

class NoExit final : public ProgramExit {
public:
    void EndProgram() override {}
};

enum class Screen { Title, OnePlayer, Paused, GameOver, TwoPlayers, Waiting, BothOver, Completed };

struct ScreenCase {
    Screen screen;
    const char* name;
};

const ScreenCase Screens[] = {
    {Screen::Title, "title"},       {Screen::OnePlayer, "one-player"}, {Screen::Paused, "paused"},
    {Screen::GameOver, "game-over"}, {Screen::TwoPlayers, "two-players"}, {Screen::Waiting, "waiting"},
    {Screen::BothOver, "both-over"}, {Screen::Completed, "completed"},
};

// The window sizes: the smallest the window allows, and a common one.
const QSize Sizes[] = {{600, 410}, {1024, 700}};

class DrawnTextsTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        EnsureApp();
        const QString language = QLatin1String(GetParam());
        if (language == QLatin1String("pseudo")) {
            translator_ = std::make_unique<PseudoTranslator>();
        } else {
            auto loaded = std::make_unique<QTranslator>();
            const QString path = QDir(QStringLiteral(QUARRION_TEST_BIN_DIR))
                                     .filePath(QStringLiteral("quarrion_%1.qm").arg(language));
            ASSERT_TRUE(loaded->load(path)) << path.toStdString();
            translator_ = std::move(loaded);
        }
        ASSERT_TRUE(QCoreApplication::installTranslator(translator_.get()));
    }
    void TearDown() override {
        if (translator_) QCoreApplication::removeTranslator(translator_.get());
    }

    // Sets the session up for a screen and draws it whole.
    void Show(Renderer& renderer, Session& session, Screen screen, QSize size) {
        session.Player(1).PlayerName = "Player 1";
        session.Player(2).PlayerName = "Player 2";
        const bool two = screen == Screen::TwoPlayers || screen == Screen::Waiting || screen == Screen::BothOver;
        session.players.PlayerCount = two ? 2 : 1;
        session.options.HoldPiece = true;
        session.GameState = screen == Screen::Title    ? GameState::Title
                            : screen == Screen::Paused ? GameState::Paused
                                                       : GameState::Running;
        for (int p = 1; p <= 2; ++p) {
            PlayerState& player = session.Player(p);
            player.PlayerBoard.ScreenData.assign(
                static_cast<std::size_t>(session.options.BoardCols * session.options.BoardRows), '\0');
            player.PlayerBoard.GameOver = false;
            player.PlayerBoard.GameComplete = false;
            player.PlayerBoard.SetNextPieceNumber(3);
            player.HeldPiece = 5;
            player.PlayerScore = 1240 * p;
            player.PlayerLines = 33;
        }
        // The level's caption: a number, practise, a demo and a secret level.
        session.Player(1).PlayerLevel = screen == Screen::Paused ? 0 : screen == Screen::GameOver ? -1 : 3;
        session.Player(2).PlayerLevel = 33;
        if (screen == Screen::GameOver || screen == Screen::Waiting || screen == Screen::BothOver)
            session.Player(1).PlayerBoard.GameOver = true;
        if (screen == Screen::BothOver) session.Player(2).PlayerBoard.GameOver = true;
        if (screen == Screen::Completed) session.Player(1).PlayerBoard.GameComplete = true;
        renderer.Resize(size.width(), size.height());
        renderer.CalculateLayout();
        renderer.RedrawScreen();
        if (screen == Screen::Completed) renderer.DrawGameComplete(1);
    }

    std::unique_ptr<QTranslator> translator_;
};

// Measured here, line by line, as the text stands in its box.
void ExpectFits(const Renderer::PlacedText& t) {
    const QFontMetrics metrics(t.font);
    switch (t.layout) {
    case TextLayout::SingleLineEllipsis: break;
    case TextLayout::SingleLine:
        EXPECT_LE(metrics.horizontalAdvance(t.text), t.box.width());
        break;
    case TextLayout::WrapFromTop: {
        const QStringList lines = WrapText(t.text, t.box.width(), FontTextMetrics(t.font));
        for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), t.box.width()) << line.toStdString();
        EXPECT_LE((lines.size() - 1) * metrics.lineSpacing() + metrics.height(), t.box.height());
        break;
    }
    }
    // Still a size to read.
    EXPECT_GE(t.font.pixelSize(), 8);
}

TEST_P(DrawnTextsTest, EveryDrawnTextFitsItsBoxAndIsTranslated) {
    const bool pseudo = QLatin1String(GetParam()) == QLatin1String("pseudo");
    const QString folder = QStringLiteral(QUARRION_TEST_BIN_DIR "/../l10n-screens");
    ASSERT_TRUE(QDir().mkpath(folder));
    bool shrunk = false;
    for (const ScreenCase& c : Screens) {
        for (const QSize size : Sizes) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(size.width()) + "x" + std::to_string(size.height()));
            Session session;
            FakePrompts prompts;
            NoExit exit;
            Renderer renderer(session, prompts, exit);
            Show(renderer, session, c.screen, size);
            const auto& texts = renderer.placedTexts();
            EXPECT_FALSE(texts.empty());
            for (const Renderer::PlacedText& t : texts) {
                SCOPED_TRACE(t.text.toStdString());
                ExpectFits(t);
                shrunk |= t.font.pixelSize() < GameFontPixels;
                // Names and numbers are the players' own; every other text
                // comes through the translation.
                const bool words = std::any_of(t.text.begin(), t.text.end(), [](QChar ch) { return ch.isLetter(); });
                const bool name = t.text.startsWith(QLatin1String("Player "));
                if (pseudo && words && !name) {
                    EXPECT_TRUE(t.text.contains(QChar(0x0174))) << "drawn in English";
                }
            }
            const QString file = QStringLiteral("%1/%2-%3-%4x%5.png")
                                     .arg(folder, QLatin1String(GetParam()), QLatin1String(c.name))
                                     .arg(size.width())
                                     .arg(size.height());
            EXPECT_TRUE(renderer.windowImage().save(file)) << file.toStdString();
        }
    }
    // The pseudo-language is long enough that some caption needs a smaller
    // font: the fitting was put to the test.
    if (pseudo) EXPECT_TRUE(shrunk);
}

INSTANTIATE_TEST_SUITE_P(Languages, DrawnTextsTest, ::testing::Values("pseudo", "de", "fr", "es"));

}  // namespace
}  // namespace quarrion::test
