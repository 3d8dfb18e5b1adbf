#include "shell/about_box.h"

#include <QApplication>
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

    imgIcon_ = new QLabel(this);
    imgIcon_->setObjectName(QStringLiteral("imgIcon"));
    imgIcon_->setGeometry(about_box::Icon);
    imgIcon_->setAlignment(Qt::AlignCenter);
    const QIcon icon = parent ? parent->window()->windowIcon() : QApplication::windowIcon();
    imgIcon_->setPixmap(icon.pixmap(about_box::Icon.size()));

    cmdWebSite_ = new QPushButton(this);
    cmdWebSite_->setObjectName(QStringLiteral("cmdWebSite"));
    cmdWebSite_->setAutoDefault(false);
    connect(cmdWebSite_, &QPushButton::clicked, this, &AboutBox::onWebSiteClicked);

    cmdOk_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOk_->setObjectName(QStringLiteral("cmdOK"));
    cmdOk_->setDefault(true);
    connect(cmdOk_, &QPushButton::clicked, this, &QDialog::accept);
    // Escape closes the box as OK does (QDialog's reject).
    setTabOrder(cmdOk_, cmdWebSite_);
    cmdOk_->setFocus();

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
    cmdWebSite_->setText(caption);
    cmdWebSite_->setToolTip(QString());
    const int wish = cmdWebSite_->sizeHint().width();
    layout_ = LayOutAbout(heading_, body_, FontTextMetrics(HeadingFont()), FontTextMetrics(font()),
                          about_box::ClientWidth, wish);
    if (wish > layout_.webButton.width()) {
        // A very long host name: shorten it on the button, in full on hover.
        const QFontMetrics metrics(cmdWebSite_->font());
        const int textRoom = metrics.horizontalAdvance(caption) - (wish - layout_.webButton.width());
        cmdWebSite_->setText(metrics.elidedText(caption, Qt::ElideRight, textRoom));
        cmdWebSite_->setToolTip(caption);
    }
    cmdWebSite_->setGeometry(layout_.webButton);
    cmdOk_->setGeometry(layout_.okButton);
    setFixedSize(layout_.clientSize);
    update();
}

void AboutBox::CentreOnScreen() {
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    // Before the first show the window manager's frame is unknown; the
    // client size stands in for the whole window.
    const QSize outer = frameGeometry().size();
    move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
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
    if (event->type() == QEvent::FontChange && cmdOk_) {
        LayOut();
        if (!isVisible()) CentreOnScreen();
    }
}

void AboutBox::onWebSiteClicked() { OpenWebSite(opener_, prompts_, webAddress_); }

}  // namespace quarrion
