#include "dialogs/setup_dialogs.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "dialogs/controls_dlg.h"
#include "dialogs/players_dlg.h"
#include "dialogs/size_dlg.h"

namespace quarrion {

void WidgetSetupDialogs::ShowControls() {
    ControlsDlg dialog(session_, io_, prompts_, owner_);
    dialog.exec();
}

void WidgetSetupDialogs::ShowPlayers() {
    PlayersDlg dialog(session_, io_, prompts_, screen_, owner_);
    dialog.exec();
}

void WidgetSetupDialogs::ShowSize() {
    SizeDlg dialog(session_, io_, prompts_, controller_, owner_);
    dialog.exec();
}

Qt::WindowFlags SetupDialogFlags() {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

QString IndexedName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

void TurnLightBlue(QWidget& dialog) {
    QPalette colours = dialog.palette();
    colours.setColor(QPalette::Window, QColor(0x80, 0x80, 0xFF));
    dialog.setPalette(colours);
    dialog.setAutoFillBackground(true);
}

}  // namespace quarrion
