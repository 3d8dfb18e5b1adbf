#include "shell/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace quarrion {

SingleInstance::SingleInstance(const QString& lockPath) {
    QString path = lockPath;
    if (path.isEmpty()) {
        QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (dir.isEmpty()) dir = QDir::tempPath();
        path = QDir(dir).filePath(QStringLiteral("quarrion.lock"));
    }
    lock_ = std::make_unique<QLockFile>(path);
    // A lock whose process has died is stale whatever its age.
    lock_->setStaleLockTime(0);
    first_ = lock_->tryLock(0);
}

}  // namespace quarrion
