// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Things that can stand where a lock file belongs, made for real in a
// temporary folder, with what must survive their replacement.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace quarrion::test {

struct OddEntry {
    const char* name;
    // Puts the entry at path (in a folder with room beside it). Returns why
    // it cannot be made on this machine, or the empty text.
    std::function<std::string(const QString& path)> make;
    // After the lock has been taken at path: what the entry held or pointed
    // at is still there.
    std::function<void(const QString& path)> kept = [](const QString&) {};
};

inline void PrintTo(const OddEntry& entry, std::ostream* out) { *out << entry.name; }

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Outside the lock's folder: what links point at.
inline QString Beside(const QString& path, const char* name) {
    return QFileInfo(path).dir().absoluteFilePath(QStringLiteral("../") + QLatin1String(name));
}

inline std::vector<OddEntry> OddEntries() {
    const auto ok = [](bool made, const char* what) { return made ? std::string() : std::string(what); };
    return {
        {"an empty folder", [](const QString& p) { return QDir().mkdir(p) ? "" : "mkdir"; },
         [](const QString& p) { EXPECT_FALSE(QFileInfo::exists(p + ".moved-aside")); }},
        {"a folder with files",
         [](const QString& p) {
             QDir().mkpath(p + "/inside");
             WriteAll(p + "/inside/file", "keep");
             return "";
         },
         [](const QString& p) { EXPECT_EQ(ReadAll(p + ".moved-aside/inside/file"), "keep"); }},
        {"a folder with files whose aside name is taken",
         [](const QString& p) {
             WriteAll(p + ".moved-aside", "earlier");
             QDir().mkpath(p + "/inside");
             WriteAll(p + "/inside/file", "keep");
             return "";
         },
         [](const QString& p) {
             EXPECT_EQ(ReadAll(p + ".moved-aside"), "earlier");
             EXPECT_EQ(ReadAll(p + ".moved-aside.2/inside/file"), "keep");
         }},
        {"a named pipe", [ok](const QString& p) { return ok(::mkfifo(QFile::encodeName(p).constData(), 0600) == 0, "mkfifo"); }},
        {"a socket",
         [](const QString& p) -> std::string {
             const QByteArray name = QFile::encodeName(p);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return "the path is too long for a socket";
             std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             ::close(fd);
             return bound ? "" : "bind";
         }},
        {"a device",
         [](const QString& p) -> std::string {
             if (::mknod(QFile::encodeName(p).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0) return "";
             return std::string("this machine does not let the test make a device node: ") + std::strerror(errno);
         }},
        {"a link to a file",
         [ok](const QString& p) {
             WriteAll(Beside(p, "target"), "keep");
             return ok(QFile::link(Beside(p, "target"), p), "link");
         },
         [](const QString& p) { EXPECT_EQ(ReadAll(Beside(p, "target")), "keep"); }},
        {"a dangling link", [ok](const QString& p) { return ok(QFile::link(Beside(p, "missing"), p), "link"); },
         [](const QString& p) { EXPECT_FALSE(QFileInfo::exists(Beside(p, "missing"))) << "nothing made through the link"; }},
        {"a link to a folder",
         [ok](const QString& p) {
             QDir().mkpath(Beside(p, "folder"));
             WriteAll(Beside(p, "folder") + "/file", "keep");
             return ok(QFile::link(Beside(p, "folder"), p), "link");
         },
         [](const QString& p) {
             EXPECT_EQ(ReadAll(Beside(p, "folder") + "/file"), "keep");
             EXPECT_EQ(QDir(Beside(p, "folder")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 1);
         }},
        {"a file of another user",
         [](const QString& p) -> std::string {
             // As root, a run under sudo leaves such a file; only root can
             // give a file to another user.
             if (::geteuid() != 0) return "only root can give a file to another user (run the tests as root)";
             WriteAll(p, "12345\n");
             if (::chown(QFile::encodeName(p).constData(), 65534, 65534) != 0) return "chown";
             return ::chmod(QFile::encodeName(p).constData(), 0600) == 0 ? "" : "chmod";
         }},
    };
}

}  // namespace quarrion::test
