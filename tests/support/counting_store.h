// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// An in-memory store that counts how often it would rewrite a settings
// file: once per change outside a batch, once at the end of the outermost
// batch that changed something, never for a change that changes nothing.
#pragma once

#include "memory_store.h"

namespace quarrion::test {

class CountingStore final : public SettingsStore {
public:
    std::optional<QString> Get(const QString& section, const QString& key) override {
        return memory.Get(section, key);
    }
    bool Save(const QString& section, const QString& key, const QString& value) override {
        const std::optional<QString> old = memory.Get(section, key);
        memory.Save(section, key, value);
        return Changed(!old || *old != value);
    }
    bool DeleteKey(const QString& section, const QString& key) override {
        return Changed(memory.DeleteKey(section, key));
    }
    bool DeleteSection(const QString& section) override { return Changed(memory.DeleteSection(section)); }
    void BeginBatch() override { ++depth; }
    bool EndBatch() override {
        if (depth > 0) --depth;
        return Changed(false);
    }

    MemoryStore memory;
    int depth = 0;
    int rewrites = 0;

private:
    bool Changed(bool changed) {
        pending = pending || changed;
        if (depth == 0 && pending) {
            ++rewrites;
            pending = false;
        }
        return true;
    }
    bool pending = false;
};

}  // namespace quarrion::test
