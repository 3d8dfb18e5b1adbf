// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "dialogs/high_scores_dlg.h"
#include "dialogs/dialog_helpers.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "dialogs/high_score_dialogs.h"
#include "persist/high_scores.h"
#include "platform/text_helpers.h"

namespace quarrion {

namespace {

// These are the colours of the table's background, its titles and rule, its names, and its empty
// notice.
const QColor TableBackground(0xFF, 0xFF, 0xC0);
const QColor TitleRed(0xFF, 0x00, 0x00);
const QColor NameBlue(0x00, 0x00, 0xFF);
const QColor NoticeGrey(0x80, 0x80, 0x80);
// This is the size of the icon's pixmap and the icon label's width. The label's height adds a
// quarter, 32 + 32 / 4 = 40.
constexpr int IconSize = 32;

// The widget's palette is copied, one role is changed, and the copy is set back, so the widget
// keeps its other colours.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette colours = widget->palette();
    colours.setColor(role, colour);
    widget->setPalette(colours);
}

QLabel* MakeLabel(const QString& objectName, Qt::Alignment alignment, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);  // names and quotes are shown as typed
    label->setAlignment(alignment);
    return label;
}

// The lines of text no wider than width: broken between words where it
// can be, inside a word that is wider than a whole line.
QStringList WrapToWidth(const QString& text, const QFont& font, int width) {
    // Each QTextLine is given the width in turn, and the text it takes is cut out by its start and
    // length. The loop ends when createLine returns an invalid line once all the text is placed.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

// Hidden rows keep their place, so the dialog has one size whatever the
// table holds.
void KeepPlaceWhenHidden(QWidget* widget) {
    // Hidden labels keep their size, so the grid keeps their space empty.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

}  // namespace

HighScoresDlg::HighScoresDlg(Session& session, IOFunctions& io, Prompts& prompts, QWidget* owner)
    : QDialog(owner, FixedDialogFlags()),
      session_(session),
      io_(io),
      prompts_(prompts) {
    setObjectName(QStringLiteral("HighScoresDlg"));
    setWindowTitle(tr("%1 High Scores").arg(AppTitle));
    // The whole dialog takes this font, so every label and metric below is based on it.
    setFont(HighScoreDialogFont());
    SetColour(this, QPalette::Window, TableBackground);
    setAutoFillBackground(true);

    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics plainMetrics(font());
    const QFontMetrics boldMetrics(bold);

    auto* iconLabel = new QLabel(this);
    iconLabel->setObjectName(QStringLiteral("imgIcon"));
    iconLabel->setFixedSize(IconSize, IconSize + IconSize / 4);  // clear of the rule below
    iconLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The icon is taken from the owner's top-level window, or from the application without an
    // owner. A null icon leaves the label empty but still sized.
    const QIcon icon = owner ? owner->window()->windowIcon() : QApplication::windowIcon();
    if (!icon.isNull()) iconLabel->setPixmap(icon.pixmap(IconSize, IconSize));

    // The grid is kept in grid_, because ShowTable measures it and OfferWatch adds buttons to it.
    auto* grid = grid_ = new QGridLayout;
    grid->setHorizontalSpacing(plainMetrics.averageCharWidth() * 3);
    grid->setVerticalSpacing(0);
    grid->addWidget(iconLabel, 0, 0, Qt::AlignLeft | Qt::AlignTop);

    // The object names come from the untranslated titles, so they stay the same under any
    // translation.
    const char* titles[] = {"Score", "Lines", "Level"};
    const QString titleTexts[] = {tr("Score"), tr("Lines"), tr("Level")};
    for (int c = 0; c < 3; ++c) {
        QLabel* title = MakeLabel(QStringLiteral("lbl%1Title").arg(QLatin1String(titles[c])),
                                  Qt::AlignRight | Qt::AlignBottom, this);
        title->setText(titleTexts[c]);
        title->setFont(bold);
        SetColour(title, QPalette::WindowText, TitleRed);
        grid->addWidget(title, 0, c + 1);
    }
    auto* rule = new QWidget(this);
    rule->setObjectName(QStringLiteral("linRule"));
    rule->setFixedHeight(2);
    SetColour(rule, QPalette::Window, TitleRed);
    rule->setAutoFillBackground(true);
    // The rule spans the icon and the three number columns. Its row is half a line taller than the
    // rule, and the rule sits at the top, leaving space below it.
    grid->addWidget(rule, 1, 0, 1, 4);
    grid->setRowMinimumHeight(1, 2 + plainMetrics.height() / 2);
    grid->setAlignment(rule, Qt::AlignTop);

    // Numbers line up on the right in columns as wide as the largest value.
    const int numberWidth = plainMetrics.horizontalAdvance(FormatNumber(std::numeric_limits<int32_t>::max()));
    grid->setColumnMinimumWidth(1, numberWidth);
    grid->setColumnMinimumWidth(2, numberWidth);
    // The level column is the wider of its bold title and a two-digit number.
    grid->setColumnMinimumWidth(3, std::max(boldMetrics.horizontalAdvance(titleTexts[2]),
                                            plainMetrics.horizontalAdvance(QStringLiteral("32"))));
    grid->setColumnMinimumWidth(0, boldMetrics.averageCharWidth() * MaxHighScoreNameLength);
    grid->setColumnStretch(0, 1);

    // A line as tall as a label of the bold font needs.
    QLabel probe(QStringLiteral("Wg"));
    probe.setFont(bold);
    const int lineHeight = std::max(probe.sizeHint().height(), plainMetrics.height());

    for (int i = 0; i < MaxHighScores; ++i) {
        // Each entry takes two grid rows: row 2 + 2i for its name and numbers, and the next row
        // for its quote. For example, entry 0 uses rows 2 and 3.
        const int r = 2 + 2 * i;
        Row& row = rows_[i];
        row.name = MakeLabel(IndexedName("lblName", i), Qt::AlignLeft | Qt::AlignVCenter, this);
        row.name->setFont(bold);
        SetColour(row.name, QPalette::WindowText, NameBlue);
        row.score = MakeLabel(IndexedName("lblScore", i), Qt::AlignRight | Qt::AlignVCenter, this);
        row.lines = MakeLabel(IndexedName("lblLines", i), Qt::AlignRight | Qt::AlignVCenter, this);
        row.level = MakeLabel(IndexedName("lblLevel", i), Qt::AlignRight | Qt::AlignVCenter, this);
        row.quote = MakeLabel(IndexedName("lblQuote", i), Qt::AlignLeft | Qt::AlignTop, this);
        // Fixed heights: a row is as tall filled as empty, but for the lines
        // that a long quote wraps to.
        for (QLabel* label : {row.name, row.score, row.lines, row.level}) label->setFixedHeight(lineHeight);
        // The quote's base height is one and a half lines. For example, a lineHeight of 14 gives
        // 14 + 7 = 21.
        quoteHeight_ = lineHeight + lineHeight / 2;
        row.quote->setFixedHeight(quoteHeight_);
        for (QLabel* label : {row.name, row.score, row.lines, row.level, row.quote}) KeepPlaceWhenHidden(label);
        grid->addWidget(row.name, r, 0);
        grid->addWidget(row.score, r, 1);
        grid->addWidget(row.lines, r, 2);
        grid->addWidget(row.level, r, 3);
        grid->addWidget(row.quote, r + 1, 0, 1, 4);
    }

    // The notice lies over the rows, centred, where they would be.
    emptyNotice_ = MakeLabel(QStringLiteral("lblEmpty"), Qt::AlignCenter, this);
    emptyNotice_->setText(tr("(No high scores are currently stored)"));
    SetColour(emptyNotice_, QPalette::WindowText, NoticeGrey);
    // The notice spans the 2 * MaxHighScores rows from row 2, which are all the entries' rows,
    // across the four columns.
    grid->addWidget(emptyNotice_, 2, 0, 2 * MaxHighScores, 4);

    clearButton_ = MakeButton(tr("Clear High Scores"), "cmdClear", this);
    // Clear is not an auto-default button, so Enter always goes to Close.
    clearButton_->setAutoDefault(false);
    connect(clearButton_, &QPushButton::clicked, this, &HighScoresDlg::onClearClicked);
    auto* closeButton = MakeButton(tr("Close"), "cmdClose", this);
    closeButton->setDefault(true);
    // Close rejects and leaves watchChosen_ empty. Only a Watch button sets it.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clearButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(plainMetrics.height() / 2);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // ShowTable runs last, since it uses every row, the notice and clearButton_.
    ShowTable();
}

void HighScoresDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnOwner(*this);
}

// Rows past the table's count keep their old text but are hidden, and they keep their place.
void HighScoresDlg::ShowTable() {
    const HighScoreTable& t = session_.highScores;
    for (int i = 0; i < MaxHighScores; ++i) {
        const Row& row = rows_[i];
        const bool used = i < t.HighScoreCount();
        if (used) {
            const HighScoreEntry& e = t.Entry(i + 1);
            row.name->setText(QString::fromStdString(e.name));
            row.score->setText(FormatNumber(e.score));
            row.lines->setText(FormatNumber(e.lines));
            row.level->setText(QString::number(e.level));
        }
        // Quotes are cleared in this first pass so that the width read below comes from the names
        // and numbers alone.
        row.quote->clear();
        row.quote->setFixedHeight(quoteHeight_);
        for (QLabel* label : {row.name, row.score, row.lines, row.level}) label->setVisible(used);
    }
    // A quote wraps within the width the names and numbers give the table;
    // a long one makes its row taller, never the dialog wider.
    grid_->invalidate();
    const int width = grid_->sizeHint().width();
    for (int i = 0; i < MaxHighScores; ++i) {
        const Row& row = rows_[i];
        const int lineSpacing = row.quote->fontMetrics().lineSpacing();
        const QString quote = i < t.HighScoreCount() ? QString::fromStdString(t.Entry(i + 1).quote) : QString();
        row.quote->setVisible(!quote.isEmpty());
        if (quote.isEmpty()) continue;
        // The quote marks are added before wrapping, so they count in the width, and the text
        // passed is never empty.
        const QStringList lines = WrapToWidth(QLatin1Char('"') + quote + QLatin1Char('"'), row.quote->font(), width);
        row.quote->setText(lines.join(QLatin1Char('\n')));
        // The row grows by one line spacing for each line past the first. For example, 3 lines
        // with spacing 13 and a base of 21 give 21 + 2 * 13 = 47.
        row.quote->setFixedHeight(quoteHeight_ + (int(lines.size()) - 1) * lineSpacing);
    }
    emptyNotice_->setVisible(t.HighScoreCount() == 0);
    clearButton_->setEnabled(t.HighScoreCount() > 0);
}

// Row i gets a Watch button only if watchable[i] is true, and indexes past the vector's end get
// none. This must follow ShowTable, which the constructor has already run, because the accessible
// name reads the row's name label.
void HighScoresDlg::OfferWatch(const std::vector<bool>& watchable) {
    for (int i = 0; i < MaxHighScores; ++i) {
        Row& row = rows_[i];
        const bool offered = i < static_cast<int>(watchable.size()) && watchable[static_cast<std::size_t>(i)];
        if (!offered) continue;
        row.watch = MakeButton(tr("Watch"), IndexedName("cmdWatch", i).toLatin1().constData(), this);
        row.watch->setAutoDefault(false);
        row.watch->setAccessibleName(tr("Watch the game of %1").arg(row.name->text()));
        row.watch->setFixedHeight(row.name->height());
        // The button sits in a fifth column, outside the span of the rule and the quotes.
        grid_->addWidget(row.watch, 2 + 2 * i, 4);
        connect(row.watch, &QPushButton::clicked, this, [this, i] {
            // The index is stored before accept, so watchChosen() names the row once exec returns.
            watchChosen_ = i;
            accept();
        });
    }
}

void HighScoresDlg::onClearClicked() {
    const PromptAnswer answer =
        prompts_.MessageBox(tr("Are you sure that you want to clear the entire high score table?"), AppTitle,
                            PromptIcon::Question, PromptButtons::YesNo);
    // Only a Yes answer clears the table.
    if (answer != PromptAnswer::Yes) return;
    ClearHighScores(session_, io_);
    for (Row& row : rows_) {
        // The Watch buttons are hidden, since the entries they belonged to are gone.
        if (row.watch) row.watch->hide();
    }
    // ShowTable then hides every row, shows the empty notice and disables Clear.
    ShowTable();
}

}  // namespace quarrion
