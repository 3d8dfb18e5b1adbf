#include "platform/ini_settings_store.h"

#include <QStandardPaths>
#include <QStringList>

namespace quarrion {

namespace {
// QSettings keeps keys outside any group in the file's [General] section,
// so that section is the top level.
const QString GeneralSection = QStringLiteral("General");

QString Path(const QString& section, const QString& key) {
    return section == GeneralSection ? key : section + QLatin1Char('/') + key;
}
}  // namespace

IniSettingsStore::IniSettingsStore(const QString& fileName)
    : settings_(std::make_unique<QSettings>(fileName, QSettings::IniFormat)) {}

QString IniSettingsStore::UserFileName() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quarrion/Quarrion.ini");
}

std::optional<QString> IniSettingsStore::Get(const QString& section, const QString& key) {
    const QVariant value = settings_->value(Path(section, key));
    if (!value.isValid()) return std::nullopt;
    // A hand-edited value with unquoted commas reads back as a list.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", "));
    if (!value.canConvert<QString>()) return std::nullopt;
    return value.toString();
}

bool IniSettingsStore::Save(const QString& section, const QString& key, const QString& value) {
    settings_->setValue(Path(section, key), value);
    return Commit();
}

bool IniSettingsStore::DeleteKey(const QString& section, const QString& key) {
    settings_->remove(Path(section, key));
    return Commit();
}

bool IniSettingsStore::DeleteSection(const QString& section) {
    if (section == GeneralSection) {
        for (const QString& key : settings_->childKeys()) settings_->remove(key);
    } else {
        settings_->remove(section);
    }
    return Commit();
}

void IniSettingsStore::BeginBatch() { ++batchDepth_; }

bool IniSettingsStore::EndBatch() {
    if (batchDepth_ > 0) --batchDepth_;
    return Commit();
}

bool IniSettingsStore::Commit() {
    if (batchDepth_ > 0) return true;
    // QSettings writes the file through a temporary and a rename, so the
    // file on disk is always either the old or the new whole text.
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

}  // namespace quarrion
