// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "shell/about_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "control/help_and_web.h"
#include "platform/prompts.h"

namespace quarrion {

AboutBoxInputs ProgramAboutInputs(const PlayTime& playTime) {
    return {AppTitle, BuiltVersion(), playTime, LegalNotice(), WebAddress()};
}

AboutBox::AboutBox(const AboutBoxInputs& inputs, DesktopOpener& opener, Prompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      opener_(opener),
      prompts_(prompts),
      webAddress_(inputs.webAddress),
      heading_(AboutHeading(inputs.appTitle, inputs.version)),
      body_(AboutBody(inputs.playTime, inputs.legalNotice)) {
    setWindowTitle(AboutCaption(inputs.appTitle));
    setModal(true);
    // Screen readers get the text that is painted.
    setAccessibleName(windowTitle());
    setAccessibleDescription(heading_ + QLatin1Char('\n') + body_);

    iconLabel_ = new QLabel(this);
    iconLabel_->setObjectName(QStringLiteral("imgIcon"));
    iconLabel_->setGeometry(about_box::Icon);
    iconLabel_->setAlignment(Qt::AlignCenter);
    const QIcon icon = parent ? parent->window()->windowIcon() : QApplication::windowIcon();
    iconLabel_->setPixmap(icon.pixmap(about_box::Icon.size()));

    webSiteButton_ = new QPushButton(this);
    webSiteButton_->setObjectName(QStringLiteral("cmdWebSite"));
    webSiteButton_->setAutoDefault(false);
    connect(webSiteButton_, &QPushButton::clicked, this, &AboutBox::onWebSiteClicked);

    okButton_ = new QPushButton(QCoreApplication::translate("AboutBox", "OK"), this);
    okButton_->setObjectName(QStringLiteral("cmdOK"));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    // Escape closes the box as OK does (QDialog's reject).
    setTabOrder(okButton_, webSiteButton_);
    okButton_->setFocus();

    LayOut();
    CentreOnScreen();
}

QFont AboutBox::HeadingFont() const {
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

void AboutBox::LayOut() {
    const QString caption = WebSiteCaption(webAddress_);
    webSiteButton_->setText(caption);
    webSiteButton_->setToolTip(QString());
    const int wish = webSiteButton_->sizeHint().width();
    layout_ = LayOutAbout(heading_, body_, FontTextMetrics(HeadingFont()), FontTextMetrics(font()),
                          about_box::ClientWidth, wish);
    if (wish > layout_.webButton.width()) {
        // A very long host name: shorten it on the button, in full on hover.
        const QFontMetrics metrics(webSiteButton_->font());
        const int textRoom = metrics.horizontalAdvance(caption) - (wish - layout_.webButton.width());
        webSiteButton_->setText(metrics.elidedText(caption, Qt::ElideRight, textRoom));
        webSiteButton_->setToolTip(caption);
    }
    webSiteButton_->setGeometry(layout_.webButton);
    okButton_->setGeometry(layout_.okButton);
    setFixedSize(layout_.clientSize);
    update();
}

void AboutBox::CentreOnScreen() {
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    // Before the first show the window manager's frame is unknown; the
    // client size stands in for the whole window until the frame is there.
    const QSize outer = frameGeometry().size();
    centredSize_ = outer;
    move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
}

void AboutBox::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    // The window manager's frame moves the box when it is put round it:
    // centred again with it, the box stands in the middle as a whole. Moved
    // by the player, the box keeps its size and stays where it was put.
    if (isVisible() && frameGeometry().size() != centredSize_) CentreOnScreen();
}

void AboutBox::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const auto drawLines = [&painter](const QRect& rect, const QStringList& lines, const QFont& font) {
        painter.setFont(font);
        const int lineHeight = QFontMetrics(font).lineSpacing();
        for (int i = 0; i < lines.size(); ++i) {
            const QRect line(rect.left(), rect.top() + i * lineHeight, rect.width(), lineHeight);
            painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, lines[i]);
        }
    };
    drawLines(layout_.heading, layout_.headingLines, HeadingFont());
    drawLines(layout_.body, layout_.bodyLines, font());
}

void AboutBox::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange && okButton_) {
        LayOut();
        if (!isVisible()) CentreOnScreen();
    }
}

void AboutBox::onWebSiteClicked() { OpenWebSite(opener_, prompts_, webAddress_); }

}  // namespace quarrion
