#include "platform/app_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quarrion {

QString AppFilePath(const QString& fileName) {
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
    if (QFileInfo::exists(beside)) return beside;
    const QString installed = QDir(QStringLiteral(QUARRION_DATADIR)).filePath(fileName);
    return QFileInfo::exists(installed) ? installed : beside;
}

bool SoundFilesPresent() {
    for (const char* name : {"Level.wav", "Line.wav", "Over.wav"}) {
        if (!QFileInfo::exists(AppFilePath(QString::fromLatin1(name)))) return false;
    }
    return true;
}

}  // namespace quarrion
