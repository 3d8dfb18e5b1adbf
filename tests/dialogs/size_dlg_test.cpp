// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "control/game_controller.h"
#include "control/setup_dialogs.h"
#include "dialogs/size_dlg.h"
#include "render/renderer.h"
#include "game_window_fixture.h"
#include "widget_checks.h"

namespace quarrion::test {
namespace {

// The warning that a refused entry must raise through the prompts, compared word for word.
const QString NotANumber = QStringLiteral("Please enter a number.");
// The window colour the dialog must take after the word in the secret-word test, compared by
// value.
const QColor LightBlue(0x80, 0x80, 0xFF);

// What the preview shows, read back from its pixels.
struct SeenGrid {
    int cells = 0;               // grid lines across the middle row, less one
    int cell = 0;                // distance between two lines
    int left = 0, right = 0;     // workspace margins beside the grid
    int top = 0, bottom = 0;     // and above and below it
};

// Reads the grid back from the preview's pixels. It first steps off any grid line to a row and a
// column that cross cell interiors. It then collects the x of every line-coloured pixel on that
// row and takes the first spacing as the cell size, expecting all the others to equal it. The
// margins are runs of workspace colour counted inward from each edge. With fewer than two lines
// found, every field stays zero.
SeenGrid ReadGrid(const QImage& picture, const QPalette& colours) {
    // The background around the grid, taken from the same palette the test checks against.
    const QRgb workspace = SizePreviewWorkspace(colours).rgb();
    // Lines are matched as exact RGB against the Active Text colour, so the image must be RGB32
    // for the values to compare equal.
    const QRgb line = colours.color(QPalette::Active, QPalette::Text).rgb();
    SeenGrid seen;
    // A row and a column through the middle of cells, not along a line.
    auto lineRow = [&](int y) {
        int n = 0;
        for (int x = 0; x < picture.width(); ++x) n += picture.pixel(x, y) == line ? 1 : 0;
        // A row counts as a line when more than half of its pixels have the line colour; a row
        // through cells crosses only the vertical lines.
        return n > picture.width() / 2;
    };
    // The same test down a column, used to step off vertical lines.
    auto lineColumn = [&](int x) {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y) n += picture.pixel(x, y) == line ? 1 : 0;
        return n > picture.height() / 2;
    };
    // Starts at the centre, and the loops below move one pixel down or right while on a line, so
    // that the later scans run through cell interiors.
    int midY = picture.height() / 2, midX = picture.width() / 2;
    while (lineRow(midY)) ++midY;
    while (lineColumn(midX)) ++midX;
    // The x of each vertical grid line crossed by the chosen row, left to right, outline included.
    std::vector<int> lines;
    for (int x = 0; x < picture.width(); ++x) {
        if (picture.pixel(x, midY) == line) lines.push_back(x);
    }
    // With no grid found, the zero SeenGrid makes the callers' checks fail instead of reading
    // lines[1] out of range.
    if (lines.size() < 2) return seen;
    // n lines bound n - 1 cells; a 12-column grid gives 13 lines, counting both outline edges.
    seen.cells = int(lines.size()) - 1;
    seen.cell = lines[1] - lines[0];
    // Every spacing must equal the first, so uneven cells fail here and the message names the
    // index of the odd one.
    for (std::size_t k = 1; k < lines.size(); ++k) EXPECT_EQ(lines[k] - lines[k - 1], seen.cell) << k;
    while (seen.left < picture.width() && picture.pixel(seen.left, midY) == workspace) ++seen.left;
    // Counted from the right edge inward; the bound stops a row made only of workspace from
    // running past the image.
    while (seen.right < picture.width() && picture.pixel(picture.width() - 1 - seen.right, midY) == workspace) {
        ++seen.right;
    }
    while (seen.top < picture.height() && picture.pixel(midX, seen.top) == workspace) ++seen.top;
    // The bottom margin is counted upward along the chosen column in the same way.
    while (seen.bottom < picture.height() && picture.pixel(midX, picture.height() - 1 - seen.bottom) == workspace) {
        ++seen.bottom;
    }
    return seen;
}

class SizeDlgTest : public GameWindowTest {
protected:
    // The fixture opens the main window, but the dialog waits for Open() so a test can change the
    // session first.
    SizeDlgTest() { OpenWindow(); }
    // Open() may be called again in a loop; assigning the new dialog destroys the previous one.
    void Open() {
        dialog = std::make_unique<SizeDlg>(session(), prompts, form.get());
        ShowActive(*dialog);
    }
    QComboBox* Box(const char* name) { return Child<QComboBox>(*dialog, QLatin1String(name)); }
    // Returns the box that is not `name`; the tests give it focus to make the named box lose
    // focus.
    QComboBox* Other(const char* name) { return Box(QByteArray(name) == "cmbCols" ? "cmbRows" : "cmbCols"); }
    // Types into a box as the player would, replacing what it held.
    void Type(const char* box, const QString& text) {
        Box(box)->setFocus();
        Box(box)->lineEdit()->selectAll();
        // Select-all followed by Delete empties the box even when it held text, so keyClicks types
        // into an empty field.
        QTest::keyClick(Box(box), Qt::Key_Delete);
        QTest::keyClicks(Box(box), text);
    }
    QLabel* Preview() { return Child<QLabel>(*dialog, "picPreview"); }
    // Converted to RGB32 so that pixel() returns values directly comparable with the palette's
    // rgb().
    QImage PreviewImage() { return Preview()->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }
    // Takes the expected colours from the preview label's own palette.
    SeenGrid Seen() { return ReadGrid(PreviewImage(), Preview()->palette()); }
    // Clicks the named button with a simulated left press and release, as a player would.
    void Click(const char* button) { QTest::mouseClick(Child<QPushButton>(*dialog, button), Qt::LeftButton); }
    // What the game does with the answer of an accepted dialog.
    void ApplyIfAccepted() {
        // The dialog only returns an answer. Applying it to the session, the settings store and
        // the game is ApplySize's work, so a test that closes the dialog without ClickOk must call
        // this itself.
        if (dialog->result() == QDialog::Accepted) ApplySize(session(), io, form->controller(), dialog->answer());
    }
    void ClickOk() {
        Click("cmdOK");
        ApplyIfAccepted();
    }
    // True if either size key was written to the store, so a test can show that nothing was saved.
    bool SizeStored() const {
        return store.values.contains({"Settings", "Columns"}) || store.values.contains({"Settings", "Rows"});
    }

    // Null until Open(), and replaced on each later Open().
    std::unique_ptr<SizeDlg> dialog;
};

TEST_F(SizeDlgTest, OpensWithTheBoardSize) {
    // 15 x 25 lies away from the fixture's 12 x 20, so the boxes must show the session's values
    // and not defaults.
    session().options.BoardCols = 15;
    session().options.BoardRows = 25;
    Open();
    EXPECT_EQ(dialog->windowTitle(), "Game Size");
    struct Case {
        const char* box;
        int first, last;
        const char* shown;
        const char* label;
        const char* caption;
    } cases[] = {{"cmbRows", 16, 30, "25", "lblRows", "Rows:"}, {"cmbCols", 10, 20, "15", "lblCols", "Columns:"}};
    for (const Case& c : cases) {
        QStringList expected, entries;
        for (int n = c.first; n <= c.last; ++n) expected.append(QString::number(n));
        for (int e = 0; e < Box(c.box)->count(); ++e) entries.append(Box(c.box)->itemText(e));
        EXPECT_EQ(entries, expected) << c.box;
        EXPECT_EQ(Box(c.box)->currentText(), c.shown);
        EXPECT_TRUE(Box(c.box)->isEditable());
        EXPECT_EQ(Child<QLabel>(*dialog, QLatin1String(c.label))->text(), c.caption);
        // Each caption is right-aligned so that it sits against its box.
        EXPECT_TRUE(Child<QLabel>(*dialog, QLatin1String(c.label))->alignment() & Qt::AlignRight);
    }
    // The label's content area and its pixmap both equal SizePreviewArea, so no scaling comes
    // between the drawing and the reading.
    EXPECT_EQ(Preview()->contentsRect().size(), SizePreviewArea);
    EXPECT_EQ(Preview()->pixmap().size(), SizePreviewArea);
    // Seen().cells counts columns, which gives 15 for this board.
    EXPECT_EQ(Seen().cells, 15);
    EXPECT_EQ(Child<QPushButton>(*dialog, "cmdOK")->text(), "OK");
    EXPECT_EQ(Child<QPushButton>(*dialog, "cmdCancel")->text(), "Cancel");
    ExpectFixedDialog(*dialog);
}

TEST_F(SizeDlgTest, PreviewCellsFitTheAreaAndAreCentred) {
    struct Case {
        // cell is the largest square that fits both ways after 8 pixels of slack. For 20 x 30 that
        // is min((200-8)/20, (220-8)/30) = min(9, 7) = 7.
        int cols, rows, cell;
    } cases[] = {
        {20, 30, (220 - 8) / 30},  // the rows decide: 7
        {10, 16, (220 - 8) / 16},  // much larger: 13
        {12, 20, (220 - 8) / 20},
        {20, 16, (200 - 8) / 20},  // the columns decide: 9
    };
    // The cases hard-code a 200 x 220 area, so a change of area fails here once rather than in
    // every case.
    ASSERT_EQ(SizePreviewArea, QSize(200, 220));
    Open();
    for (const Case& c : cases) {
        const PreviewGrid g = SizePreviewGrid(SizePreviewArea, c.cols, c.rows);
        EXPECT_EQ(g.cell, c.cell) << c.cols << 'x' << c.rows;
        // The grid is centred, so x0 is half the unused width: for 20 x 30, (200 - 7*20)/2 = 30.
        EXPECT_EQ(g.x0, (200 - c.cell * c.cols) / 2);
        EXPECT_EQ(g.y0, (220 - c.cell * c.rows) / 2);

        // Chosen from the lists, as the player picks them.
        Box("cmbCols")->setFocus();
        // Steps through the list with the arrow keys, one entry at a time, until the box shows the
        // wanted number, so the preview follows each choice as it would for a player.
        while (Box("cmbCols")->currentText().toInt() != c.cols) {
            QTest::keyClick(Box("cmbCols"), Box("cmbCols")->currentText().toInt() < c.cols ? Qt::Key_Down : Qt::Key_Up);
        }
        Box("cmbRows")->setFocus();
        while (Box("cmbRows")->currentText().toInt() != c.rows) {
            QTest::keyClick(Box("cmbRows"), Box("cmbRows")->currentText().toInt() < c.rows ? Qt::Key_Down : Qt::Key_Up);
        }
        const SeenGrid seen = Seen();
        EXPECT_EQ(seen.cells, c.cols) << c.cols << 'x' << c.rows;
        EXPECT_EQ(seen.cell, c.cell) << c.cols << 'x' << c.rows;
        // The outline is one pixel beyond the last cell, so a margin of the
        // odd remainder may be one less on the right and below.
        EXPECT_LE(std::abs(seen.left - 1 - seen.right), 1) << c.cols << 'x' << c.rows;
        // The bottom margin may likewise be one less than the top minus the outline pixel.
        EXPECT_LE(std::abs(seen.top - 1 - seen.bottom), 1) << c.cols << 'x' << c.rows;
        // The drawn margins match the computed origin exactly, not just approximately.
        EXPECT_EQ(seen.left, g.x0);
        EXPECT_EQ(seen.top, g.y0);
    }
    // Choosing from the lists never raises a prompt.
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(SizeDlgTest, PreviewIsDrawnInTheDesktopColours) {
    Open();
    const QImage picture = PreviewImage();
    const QPalette colours = Preview()->palette();
    // 12 x 20 is the fixture's board, so this is the grid the freshly opened dialog draws.
    const PreviewGrid g = SizePreviewGrid(SizePreviewArea, 12, 20);
    auto at = [&](int x, int y) { return picture.pixel(x, y); };
    auto colour = [&](QPalette::ColorRole role) { return colours.color(QPalette::Active, role).rgb(); };
    const QRgb workspace = SizePreviewWorkspace(colours).rgb();
    EXPECT_EQ(at(0, 0), workspace);
    // The outline's top-left corner (x0, y0) and bottom-right corner (x0 + width, y0 + height) are
    // drawn in Text; one pixel further out is workspace again.
    EXPECT_EQ(at(g.x0, g.y0), colour(QPalette::Text));
    EXPECT_EQ(at(g.x0 + g.width, g.y0 + g.height), colour(QPalette::Text));
    // The middle of the first cell shows Base.
    EXPECT_EQ(at(g.x0 + g.cell / 2, g.y0 + g.cell / 2), colour(QPalette::Base));
    EXPECT_EQ(at(g.x0 + g.width + 1, g.y0 + g.height + 1), workspace);
    // Three different colours, so that the grid shows.
    EXPECT_NE(workspace, colour(QPalette::Base));
    // The grid only shows if workspace differs from Base and Text differs from Base.
    EXPECT_NE(colour(QPalette::Text), colour(QPalette::Base));
}

// The sunken frame around the preview shows on all four sides: none of its
// edges has the colour of the picture just inside it.
TEST_F(SizeDlgTest, EveryEdgeOfThePreviewFrameShows) {
    Open();
    // grab() renders the whole label with its frame, unlike the pixmap, which is only the
    // contents.
    const QImage shown = Preview()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int edge = Preview()->frameWidth();
    ASSERT_GE(edge, 1);
    const int w = shown.width(), h = shown.height();
    // Each side pairs the frame's innermost pixel (edge - 1 from that border) with the first pixel
    // inside it.
    struct Side {
        const char* name;
        QPoint frame, inside;
    } sides[] = {
        {"top", {w / 2, edge - 1}, {w / 2, edge}},
        {"left", {edge - 1, h / 2}, {edge, h / 2}},
        {"bottom", {w / 2, h - edge}, {w / 2, h - edge - 1}},
        {"right", {w - edge, h / 2}, {w - edge - 1, h / 2}},
    };
    for (const Side& side : sides) {
        EXPECT_NE(QColor(shown.pixel(side.frame)), QColor(shown.pixel(side.inside))) << side.name;
        // Just inside the frame lies workspace, so the preview's margin reaches the frame on every
        // side.
        EXPECT_EQ(shown.pixel(side.inside), SizePreviewWorkspace(Preview()->palette()).rgb()) << side.name;
    }
}

TEST_F(SizeDlgTest, TypedNumbersAreTidiedWhenTheBoxLosesFocus) {
    // Numbers out of range clamp to the nearest end. Fractions round ("15.7" to 16), surrounding
    // spaces are trimmed, and "1e1" reads as 10.
    struct Case {
        const char* box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"cmbCols", "25", "20"},   {"cmbCols", "9", "10"},  {"cmbCols", "15.7", "16"}, {"cmbRows", "40", "30"},
        {"cmbRows", " 17 ", "17"}, {"cmbCols", "1e1", "10"}, {"cmbRows", "3", "16"},    {"cmbCols", "-12", "10"},
    };
    Open();
    for (const Case& c : cases) {
        Type(c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(Box(c.box)->currentText(), c.typed);  // not while typing
        // Moving focus to the other box is what makes the typed box tidy itself.
        Other(c.box)->setFocus();
        EXPECT_EQ(Box(c.box)->currentText(), c.shown) << c.typed;
        EXPECT_TRUE(Other(c.box)->hasFocus()) << c.typed;
        const int cols = Box("cmbCols")->currentText().toInt(), rows = Box("cmbRows")->currentText().toInt();
        // The preview is redrawn from the tidied values, both its cell size and its column count.
        EXPECT_EQ(Seen().cell, SizePreviewGrid(SizePreviewArea, cols, rows).cell) << c.typed;
        EXPECT_EQ(Seen().cells, cols) << c.typed;
    }
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(session().options.BoardCols, 12);  // only OK applies it
}

TEST_F(SizeDlgTest, WhatIsNotANumberIsRefusedAndKeepsTheFocus) {
    Open();
    for (const char* box : {"cmbCols", "cmbRows"}) {
        for (const char* typed : {"abc", "", "  ", "12a", "1,5"}) {
            // Cleared for each case so that exactly one prompt is expected from each refusal.
            prompts.shown.clear();
            const QImage before = PreviewImage();
            Type(box, QString::fromUtf8(typed));
            Other(box)->setFocus();
            // Exactly one warning per refusal; ASSERT, so the checks on shown[0] never read an
            // empty list.
            ASSERT_EQ(prompts.shown.size(), 1) << box << " \"" << typed << '"';
            EXPECT_EQ(prompts.shown[0].text, NotANumber);
            EXPECT_EQ(prompts.shown[0].title, "Quarrion");
            EXPECT_EQ(prompts.shown[0].icon, PromptIcon::Warning);
            EXPECT_EQ(prompts.shown[0].buttons, PromptButtons::Ok);
            // Focus goes back to the refused box so the player can correct it, although another
            // box was focused.
            EXPECT_TRUE(Box(box)->hasFocus()) << box << " \"" << typed << '"';
            // The text is kept and only trimmed, so "  " becomes empty and "12a" stays as typed.
            EXPECT_EQ(Box(box)->currentText(), QString::fromUtf8(typed).trimmed());
            EXPECT_EQ(PreviewImage(), before);  // the last good picture stays
            Type(box, "15");  // put right before the next case
            Other(box)->setFocus();
        }
    }
}

TEST_F(SizeDlgTest, TheSecretWordGivesTheMinimumAndTurnsTheDialogLightBlue) {
    struct Case {
        const char* box;
        const char* typed;
        const char* shown;
    } cases[] = {{"cmbCols", "nocdeksdh", "10"}, {"cmbRows", "  NoCdEkSdH  ", "16"}};
    for (const Case& c : cases) {
        // A fresh dialog for each case, so the colour set by the first case cannot carry over.
        Open();
        Type(c.box, QString::fromUtf8(c.typed));
        // The colour does not change while the word is being typed, only when the box loses focus.
        EXPECT_NE(dialog->palette().color(QPalette::Window), LightBlue);
        Other(c.box)->setFocus();
        // The word matches regardless of case and surrounding spaces, and it sets the box to its
        // list's first entry.
        EXPECT_EQ(Box(c.box)->currentText(), c.shown);
        EXPECT_EQ(dialog->palette().color(QPalette::Window), LightBlue);
        EXPECT_TRUE(prompts.shown.isEmpty());
    }
}

TEST_F(SizeDlgTest, OkWithoutAChangeNeitherStoresNorRestarts) {
    // A game is running, so a restart would reset the score, and the score of 77 shows whether one
    // happened.
    StartGame(0);
    session().Player(1).PlayerScore = 77;
    // An untouched box, a retyped 12 and " 12.2 ", which tidies to 12, all count as no change from
    // the board's 12 columns.
    for (const char* typed : {"", "12", " 12.2 "}) {
        Open();
        if (*typed) Type("cmbCols", QString::fromUtf8(typed));
        ClickOk();
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << typed;
        EXPECT_EQ(session().Player(1).PlayerScore, 77) << typed;
        EXPECT_FALSE(SizeStored()) << typed;
    }
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(SizeDlgTest, OkWithAChangeRestartsInTheSameMode) {
    struct Case {
        int mode;
        int levelReached;
        bool paused;
    } cases[] = {{1, 5, false}, {1, 1, true}, {0, 0, false}, {0, 0, true}, {-1, -1, false}};
    // Columns are reset to 12 and the store cleared on each pass, since the previous case stored
    // 15.
    for (const Case& c : cases) {
        session().options.BoardCols = 12;
        store.values.clear();
        StartGame(c.mode);
        if (c.levelReached > 1) form->controller().StartLevel(1, c.levelReached);
        if (c.paused) form->controller().SetGameState(GameState::Paused);
        session().Player(1).PlayerScore = 77;

        Open();
        Type("cmbCols", "15");
        ClickOk();
        const Session& s = session();
        EXPECT_EQ(s.options.BoardCols, 15);
        EXPECT_EQ(s.options.BoardRows, 20);
        EXPECT_EQ(store.values.value({"Settings", "Columns"}), "15");
        EXPECT_EQ(store.values.value({"Settings", "Rows"}), "20");
        EXPECT_EQ(s.GameState, GameState::Running) << c.mode;
        // The level goes back to the mode's value: 1 even after level 5 was reached, and -1 for
        // mode -1.
        EXPECT_EQ(s.Player(1).PlayerLevel, c.mode);
        EXPECT_EQ(s.Player(1).PlayerScore, 0) << c.mode;
        // The board is rebuilt at the new size, 15 x 20 = 300 cells.
        EXPECT_EQ(s.Player(1).PlayerBoard.ScreenData.size(), 15u * 20u);
        // The renderer's layout follows, with a well 15 blocks wide.
        EXPECT_EQ(form->renderer().layout().WellWidth, form->renderer().layout().BlockSize * 15);
        // Stopped so that this game's animation does not run on into the next case.
        form->animateTimer().stop();
    }
}

TEST_F(SizeDlgTest, OnTheTitleScreenTheSizeIsOnlyStored) {
    // The board and the screen are captured first, to show that OK on the title screen changes
    // neither of them.
    const std::string board = session().Player(1).PlayerBoard.ScreenData;
    const QImage before = form->renderer().windowImage().copy();
    Open();
    Type("cmbRows", "25");
    ClickOk();
    EXPECT_EQ(session().GameState, GameState::Title);
    EXPECT_EQ(session().options.BoardRows, 25);
    EXPECT_EQ(store.values.value({"Settings", "Rows"}), "25");
    // The title-screen board keeps its old data, although the stored size changed.
    EXPECT_EQ(session().Player(1).PlayerBoard.ScreenData, board);
    EXPECT_EQ(form->renderer().windowImage(), before);
}

// After a game has ended, a new size shows the wells empty at that size:
// never the old cells at the new width, nor blocks beyond the frames, after
// a redraw of its own, Anti Gravity or a resize of the window.
TEST_F(SizeDlgTest, AfterAGameHasEndedTheWellsShowEmptyAtTheNewSize) {
    struct Case {
        int players;
        const char* cols;
        const char* rows;
    } cases[] = {{1, "15", "25"}, {1, "10", "16"}, {2, "20", "30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, " << c.cols << "x" << c.rows);
        session().options.BoardCols = 12;
        session().options.BoardRows = 20;
        // Each case starts the right way up, because the Anti Gravity step below turns the wells
        // over.
        session().options.UpsideDown = false;
        StartGame(1, c.players);
        for (int p = 1; p <= c.players; ++p) {
            // The lower half of each well full of blocks, the game over.
            GameData& board = session().Player(p).PlayerBoard;
            // A 12 x 20 board with the top ten rows empty and the bottom ten rows filled with a
            // nonzero cell value.
            board.ScreenData = std::string(12 * 10, '\0') + std::string(12 * 10, '\5');
            board.GameOver = true;
        }
        form->controller().SetGameState(GameState::Ended);
        form->renderer().RedrawScreen();
        // The score must survive, because a finished game is not restarted.
        session().Player(1).PlayerScore = 77;

        Open();
        Type("cmbCols", c.cols);
        Type("cmbRows", c.rows);
        ClickOk();
        const int cols = QString(c.cols).toInt(), rows = QString(c.rows).toInt();
        ASSERT_EQ(session().options.BoardCols, cols);
        EXPECT_EQ(session().GameState, GameState::Ended);
        EXPECT_EQ(session().Player(1).PlayerScore, 77);

        // Outside the status panels, the window shows only what picBack
        // holds (the empty wells in their frames), and the game over picture.
        auto expectEmptyWells = [&](const char* after) {
            // Labels any failure with the step that came before the check.
            SCOPED_TRACE(after);
            const Renderer& r = form->renderer();
            const Layout& l = r.layout();
            EXPECT_EQ(l.WellWidth, l.BlockSize * cols);
            EXPECT_EQ(l.WellHeight, l.BlockSize * rows);
            QRegion panels;
            for (int p = 1; p <= c.players; ++p) {
                panels += QRect(l.Well(p).PanelLeft, 0, l.PanelWidth, r.ClientHeight());
                // The game over picture is 52 x 28, centred in each well, and is left out of the
                // check along with the status panels.
                panels += QRect(l.Well(p).WellLeft + (l.WellWidth - 52) / 2, l.WellTop + (l.WellHeight - 28) / 2, 52, 28);
            }
            // With two players, the comparison box between the wells is left out as well.
            if (c.players == 2) panels += QRect(l.CompareLeft, l.CompareTop, l.CompareWidth, 44);
            int differing = 0;
            for (int y = 0; y < r.windowImage().height(); ++y) {
                for (int x = 0; x < r.windowImage().width(); ++x) {
                    // Every other pixel must equal picBack's, so any block left over or drawn
                    // beyond a frame counts.
                    if (!panels.contains(QPoint(x, y)) && r.windowImage().pixel(x, y) != r.picBack().pixel(x, y)) {
                        ++differing;
                    }
                }
            }
            EXPECT_EQ(differing, 0);
        };
        expectEmptyWells("the size dialog's OK");
        session().options.UpsideDown = true;  // what Anti Gravity does
        form->renderer().RedrawScreen();
        expectEmptyWells("Anti Gravity");
        // The window redraws through the event loop, so processEvents must run before the check.
        form->resize(form->width() + 90, form->height() + 50);
        QCoreApplication::processEvents();
        expectEmptyWells("a resize");
        // Restores the window size for the next case.
        form->resize(form->width() - 90, form->height() - 50);
        QCoreApplication::processEvents();
    }
}

TEST_F(SizeDlgTest, AClickOnTheOtherBoxAfterARefusalOpensNothing) {
    struct Case {
        const char* refused;
        bool onArrow;  // the other box's arrow, or its text
    } cases[] = {{"cmbCols", true}, {"cmbRows", true}, {"cmbCols", false}};
    // One dialog serves all the cases; each case corrects the box at its end.
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.refused << (c.onArrow ? " then the arrow" : " then the text"));
        prompts.shown.clear();
        // Only typed here; the refusal comes when the click takes focus away.
        Type(c.refused, "abc");
        QComboBox* other = Other(c.refused);
        // 6 pixels from the right edge lands on the arrow, and 6 from the left lands on the text.
        const QPoint at = c.onArrow ? QPoint(other->width() - 6, other->height() / 2) : QPoint(6, other->height() / 2);
        QWidget* target = c.onArrow ? static_cast<QWidget*>(other) : other->lineEdit();
        // The line edit receives the point mapped from the box's coordinates into its own.
        QTest::mouseClick(target, Qt::LeftButton, {}, c.onArrow ? at : target->mapFrom(other, at));
        ASSERT_EQ(prompts.shown.size(), 1);
        EXPECT_EQ(prompts.shown[0].text, NotANumber);
        // The refusal must stop the other box's list from opening.
        EXPECT_FALSE(other->view()->isVisible());
        EXPECT_TRUE(Box(c.refused)->hasFocus());
        EXPECT_EQ(Box(c.refused)->currentText(), "abc");
        // Closed regardless, so the next click starts from a closed list.
        other->hidePopup();

        // Put right, the next click on the other box does what it always does.
        Type(c.refused, "15");
        // With valid text, a click on the arrow opens the list and adds no prompt.
        QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(other->width() - 6, other->height() / 2));
        EXPECT_EQ(prompts.shown.size(), 1);
        EXPECT_TRUE(other->view()->isVisible());
        other->hidePopup();
        // Waits until the dialog is active again with focus on the other box, so the next case's
        // typing reaches the dialog.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isActiveWindow() && other->hasFocus(); }));
    }
}

TEST_F(SizeDlgTest, EnterChecksTheBoxItWasPressedIn) {
    Open();
    Type("cmbCols", "abc");
    // Enter in a box holding bad text refuses it and leaves the dialog open.
    QTest::keyClick(Box("cmbCols"), Qt::Key_Return);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text, NotANumber);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(Box("cmbCols")->hasFocus());
    EXPECT_FALSE(SizeStored());

    // 25 clamps to 20 and Enter then accepts, so the stored value is the tidied one.
    Type("cmbCols", "25");
    QTest::keyClick(Box("cmbCols"), Qt::Key_Return);
    ApplyIfAccepted();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(session().options.BoardCols, 20);
    EXPECT_EQ(store.values.value({"Settings", "Columns"}), "20");
    // Still one prompt, because the valid entry raised none.
    EXPECT_EQ(prompts.shown.size(), 1);
}

TEST_F(SizeDlgTest, ClickingOkChecksOnceAndCancelNotAtAll) {
    Open();
    // "lots" is not a number.
    Type("cmbRows", "lots");
    ClickOk();
    EXPECT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(Box("cmbRows")->hasFocus());
    // Cancel does not check the box, so no second prompt appears, and the dialog is rejected.
    Click("cmdCancel");
    EXPECT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(session().options.BoardRows, 20);
}

TEST_F(SizeDlgTest, CancelLeavesTheGameAndScreenAsTheyWere) {
    StartGame(1);
    form->controller().SetGameState(GameState::Paused);
    const QImage before = form->renderer().windowImage().copy();
    const std::string board = session().Player(1).PlayerBoard.ScreenData;
    for (const bool escape : {false, true}) {
        Open();
        // Both boxes are changed and tidied by moving focus, so the preview shows 17 columns
        // before the dialog is cancelled.
        Type("cmbCols", "17");
        Box("cmbRows")->setFocus();
        Type("cmbRows", "29");
        Box("cmbCols")->setFocus();
        ASSERT_EQ(Seen().cells, 17);
        if (escape) {
            // Escape in a box must cancel the same way as the button.
            QTest::keyClick(Box("cmbCols"), Qt::Key_Escape);
        } else {
            Click("cmdCancel");
        }
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(session().options.BoardCols, 12);
        EXPECT_EQ(session().options.BoardRows, 20);
        EXPECT_EQ(session().GameState, GameState::Paused);
        EXPECT_EQ(session().Player(1).PlayerBoard.ScreenData, board);
        EXPECT_FALSE(SizeStored());
        // The game window's picture stays identical, not just the session's data.
        EXPECT_EQ(form->renderer().windowImage(), before);
    }
}

TEST_F(SizeDlgTest, LaidOutWithoutClipping) {
    Open();
    ExpectNothingClipped(*dialog);
    // The two captions share a right edge, and the two boxes share a left edge.
    EXPECT_EQ(RightEdge(*dialog, Child<QLabel>(*dialog, "lblRows")), RightEdge(*dialog, Child<QLabel>(*dialog, "lblCols")));
    EXPECT_EQ(LeftEdge(*dialog, Box("cmbRows")), LeftEdge(*dialog, Box("cmbCols")));
    SaveScreenshot(*dialog, "size");
    // The second screenshot shows the dialog after the secret word, in its changed colour.
    Type("cmbCols", "nocdeksdh");
    Box("cmbRows")->setFocus();
    SaveScreenshot(*dialog, "size_light_blue");
}

}  // namespace
}  // namespace quarrion::test
