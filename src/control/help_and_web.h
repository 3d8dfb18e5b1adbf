// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The help page and the maker's web site, opened with the desktop's
// default handlers; a failure is told in a warning and the game goes on.
#pragma once

#include <QString>

#include "platform/build_info.h"

namespace quarrion {

class DesktopOpener;
class Prompts;

// "Visit " and the host name of the address (the whole address when it
// has no host): the About box's button.
QString WebSiteCaption(const QString& address);
// The same with its access key, "&Visit ...", for the Help menu.
QString WebSiteMenuCaption(const QString& address);

// Opens the address in the web browser. On failure warns "Sorry, your web
// browser could not be loaded.", titled "Visit <title> web site".
// True when the browser was started.
bool OpenWebSite(DesktopOpener& opener, Prompts& prompts, const QString& address = WebAddress());

// Where the help page is: "help.htm" in the program's data folder.
QString HelpFilePath();

// Opens the help page in the desktop's viewer. A missing file or a viewer
// that cannot be started gives the two-line warning titled "Help".
// True when the viewer was started.
bool OpenHelpFile(DesktopOpener& opener, Prompts& prompts, const QString& helpPath = HelpFilePath());

}  // namespace quarrion
