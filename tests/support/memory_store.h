// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// An in-memory settings store, optionally failing every operation.
#pragma once

#include <QMap>
#include <QPair>

#include "platform/settings_store.h"

namespace quarrion::test {

// Keys are (section, key) pairs. While `failing` is set, every operation reports failure and
// leaves `values` untouched, so a test can switch failure on and off between calls.
class MemoryStore final : public SettingsStore {
public:
    std::optional<QString> Get(const QString& section, const QString& key) override {
        // A failing store and a missing key both give nullopt, so a caller cannot tell the two
        // apart.
        if (failing) return std::nullopt;
        auto it = values.find({section, key});
        if (it == values.end()) return std::nullopt;
        return *it;
    }
    bool Save(const QString& section, const QString& key, const QString& value) override {
        if (failing) return false;
        values[{section, key}] = value;
        return true;
    }
    bool DeleteKey(const QString& section, const QString& key) override {
        if (failing) return false;
        // QMap::remove returns how many entries went, so deleting an absent key gives false.
        return values.remove({section, key}) > 0;
    }
    bool DeleteSection(const QString& section) override {
        if (failing) return false;
        // True only if at least one key of the section was removed; an empty or absent section
        // gives false.
        bool any = false;
        for (auto it = values.begin(); it != values.end();) {
            if (it.key().first == section) {
                // erase returns the next entry, which keeps the loop valid while it removes
                // entries.
                it = values.erase(it);
                any = true;
            } else {
                ++it;
            }
        }
        return any;
    }

    // QMap orders by the pair, so the keys of one section lie together, sorted by key name.
    QMap<QPair<QString, QString>, QString> values;
    bool failing = false;
};

}  // namespace quarrion::test
