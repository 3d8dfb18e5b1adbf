#include <QApplication>
#include <QMessageBox>

#include "platform/app_files.h"
#include "platform/build_info.h"
#include "platform/ini_settings_store.h"
#include "platform/prompts.h"
#include "shell/main_form.h"
#include "shell/single_instance.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(quarrion::AppTitle);
    QApplication::setApplicationVersion(quarrion::BuildVersion());
    QApplication::setDesktopFileName(QStringLiteral("io.github.quarrion.Quarrion"));

    const quarrion::SingleInstance instance;
    if (!instance.IsFirst()) {
        QMessageBox::information(nullptr, quarrion::AppTitle, QStringLiteral("This application is already running."));
        return 0;
    }

    quarrion::IniSettingsStore store(quarrion::IniSettingsStore::UserFileName());
    quarrion::MainFormServices services{store};
    services.soundFilesPresent = quarrion::SoundFilesPresent();
    quarrion::MainForm form(services);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &form,
                     [&form](QSessionManager&) { form.setClosingWithoutQuestion(true); });
    form.show();
    return QApplication::exec();
}
