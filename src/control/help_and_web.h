// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The help page and the maker's web site, opened with the desktop's
// default handlers; a failure is told in a warning and the game goes on,
// also while the desktop is still trying.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/build_info.h"
#include "platform/ui_language.h"

namespace quarrion {

class DesktopOpener;
class Prompts;

// "Visit " and the host name of the address (the whole address when it
// has no host): the About box's button.
QString WebSiteCaption(const QString& address);
// The same with its access key, "&Visit ...", for the Help menu.
QString WebSiteMenuCaption(const QString& address);

// Opens the address in the web browser. When it cannot be shown, now or
// once the desktop's opener has given up, warns "Sorry, your web browser
// could not be loaded.", titled "Visit <title> web site". Returns at once.
// prompts must outlive the opener's answer (the opener never answers
// after it is gone).
void OpenWebSite(DesktopOpener& opener, Prompts& prompts, const QString& address = WebAddress());

// Where the help page is for the languages asked for, best first (as
// DesktopLanguages gives them, "de_DE" before "de"): the translated page
// "help_<language>.htm" of the first language that has one, looked up in the
// data folders as FindAppFile does, else the English "help.htm". English
// asked for before any translated language keeps the English page.
QString FindHelpFile(const QStringList& languages, const QString& executableFolder,
                     const QStringList& xdgDataFolders);

// FindHelpFile for this program: the desktop's languages, the executable's
// folder and the XDG data folders.
QString HelpFilePath(const QStringList& languages = DesktopLanguages());

// Opens the help page in the desktop's viewer. A missing file, or a viewer
// that cannot show it (now or later), gives the two-line warning titled
// "Help". Returns at once, like OpenWebSite.
void OpenHelpFile(DesktopOpener& opener, Prompts& prompts, const QString& helpPath = HelpFilePath());

}  // namespace quarrion
