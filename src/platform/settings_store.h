// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The per-user settings store: text values under section and key.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace quarrion {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or nothing when the key is missing or cannot be read.
    virtual std::optional<QString> Get(const QString& section, const QString& key) = 0;
    // Each returns false when the store refused or failed.
    virtual bool Save(const QString& section, const QString& key, const QString& value) = 0;
    virtual bool DeleteKey(const QString& section, const QString& key) = 0;
    virtual bool DeleteSection(const QString& section) = 0;

    // Changes between BeginBatch and EndBatch reach the disk together, in
    // one step, at the EndBatch of the outermost batch: batches nest.
    // Outside a batch every change is written at once. A change that
    // changes nothing (the same value again, a key that is not there) and a
    // batch without changes write nothing.
    virtual void BeginBatch() {}
    virtual bool EndBatch() { return true; }

    // Told, in the player's words, when the store cannot keep what it is
    // given (a full disk, a file it may not replace, a damaged file): at
    // most once per store, and at once when that is already known.
    using ProblemListener = std::function<void(const QString& message)>;
    virtual void SetProblemListener(ProblemListener listener) { static_cast<void>(listener); }
};

// Groups the changes of one scope into a single write; a scope inside
// another joins the outer one's write.
class SettingsBatch {
public:
    explicit SettingsBatch(SettingsStore& store) : store_(store) { store_.BeginBatch(); }
    ~SettingsBatch() { store_.EndBatch(); }
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;

private:
    SettingsStore& store_;
};

}  // namespace quarrion
