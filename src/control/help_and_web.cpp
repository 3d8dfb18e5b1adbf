// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/help_and_web.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include "platform/app_files.h"
#include "platform/desktop_open.h"
#include "platform/prompts.h"

namespace quarrion {
namespace {

bool IsLanguageName(const QString& name) {
    if (name.isEmpty()) return false;
    for (const QChar c : name) {
        if (!(c.isLetter() && c.unicode() < 128) && c != QLatin1Char('_')) return false;
    }
    return true;
}

}  // namespace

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

QString FindHelpFile(const QStringList& languages, const QString& executableFolder,
                     const QStringList& xdgDataFolders) {
    const QString english = QStringLiteral("help.htm");
    for (const QString& language : languages) {
        // The English page is the original; an English reader who also reads
        // German wants it rather than the German copy.
        if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_"))) break;
        // Only a language name becomes part of a file name, never a path.
        if (!IsLanguageName(language)) continue;
        const QString path =
            FindAppFile(QStringLiteral("help_%1.htm").arg(language), executableFolder, xdgDataFolders);
        if (IsRegularFile(path)) return path;
    }
    return FindAppFile(english, executableFolder, xdgDataFolders);
}

QString HelpFilePath(const QStringList& languages) {
    return FindHelpFile(languages, QCoreApplication::applicationDirPath(),
                        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
}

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
