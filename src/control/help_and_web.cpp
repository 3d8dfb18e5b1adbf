// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/help_and_web.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include "platform/app_files.h"
#include "platform/desktop_open.h"
#include "platform/prompts.h"

namespace quarrion {

QString WebSiteCaption(const QString& address) {
    const QString host = QUrl(address).host();
    return QCoreApplication::translate("HelpAndWeb", "Visit %1").arg(host.isEmpty() ? address.trimmed() : host);
}

QString WebSiteMenuCaption(const QString& address) {
    // An "&" of the address itself must show, not mark an access key.
    QString caption = WebSiteCaption(address);
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QLatin1Char('&') + caption;
}

void OpenWebSite(DesktopOpener& opener, Prompts& prompts, const QString& address) {
    // The browser may fail only after a while: the warning then comes late,
    // while the game has gone on.
    opener.Open(QUrl(address.trimmed()), [&prompts](bool opened) {
        if (opened) return;
        prompts.MessageBox(QCoreApplication::translate("HelpAndWeb", "Sorry, your web browser could not be loaded."),
                           QCoreApplication::translate("HelpAndWeb", "Visit %1 web site").arg(AppTitle),
                           PromptIcon::Warning, PromptButtons::Ok);
    });
}

QString HelpFilePath() { return AppFilePath(QStringLiteral("help.htm")); }

void OpenHelpFile(DesktopOpener& opener, Prompts& prompts, const QString& helpPath) {
    const auto warn = [&prompts](bool opened) {
        if (opened) return;
        prompts.MessageBox(QCoreApplication::translate("HelpAndWeb",
                                                       "Sorry, Help cannot be displayed.\n"
                                                       "This may be because the file Help.htm is missing."),
                           QCoreApplication::translate("HelpAndWeb", "Help"), PromptIcon::Warning, PromptButtons::Ok);
    };
    // Without the file the viewer would open on an error page of its own,
    // or not at all; the warning names the likely cause instead.
    if (!IsRegularFile(helpPath)) {
        warn(false);
        return;
    }
    opener.Open(QUrl::fromLocalFile(QFileInfo(helpPath).absoluteFilePath()), warn);
}

}  // namespace quarrion
