// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// quarrion-preview [--scale RATIO] <output folder>: draws the title screen
// and one- and two-player game screens (levels 7, 11 and 14: snow, grass and
// the alternative blend; then a completed game and the anti-gravity option)
// in windows of 800 x 600 and 1920 x 1080, and writes them as PNGs. With a
// scale, the windows stand on a screen of that device pixel ratio: the
// pictures have that many times the pixels, and their names end in
// "@RATIOx" (title_800x600@2x.png).
// quarrion-preview [--scale RATIO] --landing-shadow <output folder>:
// two-player screens at 1920 x 1080 with the landing shadow, one for each
// background, the block styles taken in turn.
// --plain-atlas draws every picture from the plain atlas, scaled, as if
// the detailed atlases were missing (to compare the two).
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "levels/level_builder.h"
#include "model/session.h"
#include "platform/program_exit.h"
#include "platform/prompts.h"
#include "render/renderer.h"

namespace quarrion {
namespace {

class PrintedPrompts final : public Prompts {
public:
    PromptAnswer MessageBox(const QString& text, const QString& title, PromptIcon, PromptButtons) override {
        QTextStream(stderr) << title << ": " << text << "\n";
        return PromptAnswer::Ok;
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

// Drops `pieces` pieces at random columns, as a careless player would.
void PlayCarelessly(Session& s, int p, int pieces) {
    GameData& board = s.Player(p).PlayerBoard;
    for (int n = 0; n < pieces && !board.GameOver; ++n) {
        board.PieceX = static_cast<int>(s.random().Next() * (s.options.BoardCols - board.PieceWidth + 1));
        if (!board.PiecePositionValid()) continue;
        for (int fall = 0; fall <= s.options.BoardRows + 4 && board.MovePiece(0, 1); ++fall) {}
        board.FixPiece();
        board.NextPiece();
        board.GeneratePiece();
    }
    board.PieceY = 2;
}

struct Screen {
    QString name;
    int players;
    int level1, level2;
    int pieces1, pieces2;
    bool over2 = false;
    bool complete1 = false;
    bool upsideDown = false;
};

void Render(Renderer& r, Session& s, const Screen& screen, int w, int h, double ratio, const QDir& out) {
    s.GameState = GameState::Title;
    s.options.UpsideDown = screen.upsideDown;
    s.players.PlayerCount = screen.players;
    if (screen.players > 0) {
        s.GameState = GameState::Running;
        const int levels[] = {0, screen.level1, screen.level2};
        const int pieces[] = {0, screen.pieces1, screen.pieces2};
        for (int p = 1; p <= screen.players; ++p) {
            s.Player(p).PlayerLevel = levels[p];
            s.Player(p).PlayerScore = 1234567 / p;
            s.Player(p).PlayerLines = 87 * p;
            // As a new game does: a next piece first, then the level.
            s.Player(p).PlayerBoard.GeneratePiece();
            BuildLevel(s, r.obstaclePictures(), p);
            PlayCarelessly(s, p, pieces[p]);
        }
        if (screen.players == 2) s.Player(2).PlayerBoard.GameOver = screen.over2;
        if (screen.complete1) s.Player(1).PlayerBoard.GameOver = s.Player(1).PlayerBoard.GameComplete = true;
    }
    r.Resize(w, h, ratio);
    r.CalculateLayout();
    r.RedrawScreen();
    const QString scale = ratio == 1.0 ? QString() : QStringLiteral("@%1x").arg(ratio);
    const QString file = out.filePath(QStringLiteral("%1_%2x%3%4.png").arg(screen.name).arg(w).arg(h).arg(scale));
    if (!r.windowImage().save(file)) std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    else std::printf("%s\n", qPrintable(file));
}

// Each background once, with the shadow of a piece well above the stack.
void RenderShadows(Renderer& r, Session& s, double ratio, const QDir& out) {
    s.options.LandingShadow = true;
    s.players.PlayerCount = 2;
    s.GameState = GameState::Running;
    for (int background = 0; background < BackgroundCount; ++background) {
        for (int p = 1; p <= 2; ++p) {
            PlayerState& player = s.Player(p);
            player.PlayerLevel = 0;
            player.PlayerBoard.GeneratePiece();
            BuildLevel(s, r.obstaclePictures(), p);
            PlayCarelessly(s, p, 10 + 2 * p);
            player.PlayerBackground = background;
            player.PlayerBlockStyle = (background + 3 * (p - 1)) % BlockStyleCount;
        }
        r.Resize(1920, 1080, ratio);
        r.CalculateLayout();
        r.RedrawScreen();
        const QString scale = ratio == 1.0 ? QString() : QStringLiteral("@%1x").arg(ratio);
        const QString file = out.filePath(
            QStringLiteral("shadow_background%1%2.png").arg(background, 2, 10, QLatin1Char('0')).arg(scale));
        if (!r.windowImage().save(file)) std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        else std::printf("%s\n", qPrintable(file));
    }
}

}  // namespace
}  // namespace quarrion

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    double ratio = 1.0;
    bool usable = !args.isEmpty();
    const qsizetype scaleAt = args.indexOf(QStringLiteral("--scale"));
    if (scaleAt >= 0) {
        bool ratioOk = scaleAt + 1 < args.size();
        if (ratioOk) ratio = args[scaleAt + 1].toDouble(&ratioOk);
        // Up to 4: the largest screens scale by that much.
        usable = usable && ratioOk && ratio >= 1.0 && ratio <= 4.0;
        if (ratioOk) args.remove(scaleAt, 2);
    }
    const bool shadows = args.removeAll(QStringLiteral("--landing-shadow")) == 1;
    const bool plainAtlas = args.removeAll(QStringLiteral("--plain-atlas")) == 1;
    if (!usable || args.size() != 1 || args[0].startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: quarrion-preview [--scale RATIO] [--landing-shadow] [--plain-atlas] "
                             "<output folder>   (RATIO from 1 to 4)\n");
        return 2;
    }
    QDir out(args.back());
    if (!out.mkpath(QStringLiteral("."))) return 1;

    using namespace quarrion;
    Session session(7);
    PrintedPrompts prompts;
    ImmediateExit programExit;
    Renderer renderer(session, prompts, programExit);
    if (plainAtlas) renderer.SetAtlas(renderer.picStore());
    session.StartupComplete = true;
    session.Player(1).PlayerName = "Alice & Bob";
    session.Player(2).PlayerName = "Player 2";
    if (shadows) {
        RenderShadows(renderer, session, ratio, out);
        return 0;
    }

    const Screen screens[] = {
        {QStringLiteral("title"), 0, 0, 0, 0, 0},
        {QStringLiteral("one_level7"), 1, 7, 0, 14, 0},
        {QStringLiteral("one_level11"), 1, 11, 0, 14, 0},
        {QStringLiteral("one_level14"), 1, 14, 0, 14, 0},
        {QStringLiteral("two_level11_level14"), 2, 11, 14, 12, 40, true},
        {QStringLiteral("two_complete_level7"), 2, 30, 7, 0, 10, false, true},
        {QStringLiteral("one_secret1_upside_down"), 1, 31, 0, 10, 0, false, false, true},
    };
    for (const Screen& screen : screens) {
        for (auto [w, h] : {std::pair{800, 600}, std::pair{1920, 1080}}) Render(renderer, session, screen, w, h, ratio, out);
    }
    return 0;
}
