// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/help_and_web.h"

#include <QFileInfo>
#include <QUrl>

#include "platform/app_files.h"
#include "platform/desktop_open.h"
#include "platform/prompts.h"

namespace quarrion {

QString WebSiteCaption(const QString& address) {
    const QString host = QUrl(address).host();
    return QStringLiteral("Visit ") + (host.isEmpty() ? address.trimmed() : host);
}

QString WebSiteMenuCaption(const QString& address) {
    // An "&" of the address itself must show, not mark an access key.
    QString caption = WebSiteCaption(address);
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QLatin1Char('&') + caption;
}

bool OpenWebSite(DesktopOpener& opener, Prompts& prompts, const QString& address) {
    if (opener.Open(QUrl(address.trimmed()))) return true;
    prompts.MessageBox(QStringLiteral("Sorry, your web browser could not be loaded."),
                       QStringLiteral("Visit ") + AppTitle + QStringLiteral(" web site"), PromptIcon::Warning,
                       PromptButtons::Ok);
    return false;
}

QString HelpFilePath() { return AppFilePath(QStringLiteral("help.htm")); }

bool OpenHelpFile(DesktopOpener& opener, Prompts& prompts, const QString& helpPath) {
    // Without the file the viewer would open on an error page of its own,
    // or not at all; the warning names the likely cause instead.
    if (IsRegularFile(helpPath) &&
        opener.Open(QUrl::fromLocalFile(QFileInfo(helpPath).absoluteFilePath())))
        return true;
    prompts.MessageBox(QStringLiteral("Sorry, Help cannot be displayed.\n"
                                      "This may be because the file Help.htm is missing."),
                       QStringLiteral("Help"), PromptIcon::Warning, PromptButtons::Ok);
    return false;
}

}  // namespace quarrion
