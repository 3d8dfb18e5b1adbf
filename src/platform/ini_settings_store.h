// The real store: an INI file in the user's XDG config folder,
// Quarrion/Quarrion.ini, read and written through QSettings.
#pragma once

#include <QSettings>
#include <memory>

#include "platform/settings_store.h"

namespace quarrion {

class IniSettingsStore final : public SettingsStore {
public:
    explicit IniSettingsStore(const QString& fileName);
    // The store of the current user ($XDG_CONFIG_HOME/Quarrion/Quarrion.ini).
    static QString UserFileName();

    std::optional<QString> Get(const QString& section, const QString& key) override;
    bool Save(const QString& section, const QString& key, const QString& value) override;
    bool DeleteKey(const QString& section, const QString& key) override;
    bool DeleteSection(const QString& section) override;
    void BeginBatch() override;
    bool EndBatch() override;

    QString fileName() const { return settings_->fileName(); }

private:
    bool Commit();

    std::unique_ptr<QSettings> settings_;
    int batchDepth_ = 0;
};

}  // namespace quarrion
