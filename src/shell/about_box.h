// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The About box: the program's icon, its name and version, the time spent
// playing, the legal notice, and buttons for the web site and OK. Its width
// is fixed; its height fits the text.
#pragma once

#include <QDialog>

#include "control/about_content.h"
#include "render/about_layout.h"

class QLabel;
class QPushButton;

namespace quarrion {

class DesktopOpener;
class Prompts;

// Everything the box shows, as plain values.
struct AboutBoxInputs {
    QString appTitle;
    ProgramVersion version;
    PlayTime playTime;
    QString legalNotice;
    QString webAddress;
};

// The inputs of this program with the given play time.
AboutBoxInputs ProgramAboutInputs(const PlayTime& playTime);

class AboutBox final : public QDialog {
public:
    // The web button opens the site through opener and warns through prompts.
    AboutBox(const AboutBoxInputs& inputs, DesktopOpener& opener, Prompts& prompts, QWidget* parent = nullptr);

    const AboutLayout& layout() const { return layout_; }
    QString headingText() const { return heading_; }
    QString bodyText() const { return body_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QFont HeadingFont() const;
    void LayOut();
    void CentreOnScreen();
    void onWebSiteClicked();

    DesktopOpener& opener_;
    Prompts& prompts_;
    QString webAddress_;
    QString heading_;
    QString body_;
    AboutLayout layout_;
    QSize centredSize_;  // the whole window's size when it was last centred
    QLabel* iconLabel_ = nullptr;
    QPushButton* webSiteButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

}  // namespace quarrion
