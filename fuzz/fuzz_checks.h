// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// What every fuzz target shares: a broken invariant ends the run the way a
// crash does (libFuzzer then keeps the input), with the reason on stderr.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace quarrion::fuzz {

[[noreturn]] inline void Broken(const std::string& what) {
    std::fprintf(stderr, "INVARIANT BROKEN: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

inline void Require(bool holds, const std::string& what) {
    if (!holds) Broken(what);
}

// An empty problem text means the invariants hold.
inline void RequireNoProblem(const std::string& problem, const char* where) {
    if (!problem.empty()) Broken(std::string(where) + ": " + problem);
}

inline QByteArray Bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A folder of the fuzzing process's own, removed when the process ends
// normally; one per target, reused by every input.
inline const QDir& WorkFolder() {
    static const QTemporaryDir folder(QDir(QDir::tempPath()).filePath(QStringLiteral("quarrion-fuzz-XXXXXX")));
    static const QDir dir(folder.path());
    if (!folder.isValid()) Broken("no temporary folder");
    return dir;
}

}  // namespace quarrion::fuzz
