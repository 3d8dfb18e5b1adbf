// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "platform/ini_settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "platform/lock_file.h"

namespace quarrion {

namespace {

// QSettings keeps keys outside any group in the file's [General] section,
// so that section is the top level.
const QString GeneralSection = QStringLiteral("General");

QString Path(const QString& section, const QString& key) {
    return section == GeneralSection ? key : section + QLatin1Char('/') + key;
}

QByteArray Encoded(const QString& path) { return QFile::encodeName(path); }

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// What there is at path, following symbolic links.
enum class Entry { Missing, Regular, Other };

Entry EntryAt(const QString& path) {
    struct stat info {};
    if (::stat(Encoded(path).constData(), &info) != 0) return errno == ENOENT ? Entry::Missing : Entry::Other;
    return S_ISREG(info.st_mode) ? Entry::Regular : Entry::Other;
}

// ---- Reading ----------------------------------------------------------------

// The values of an INI text, parsed by QSettings from a private copy: the
// settings file itself is opened only here, without blocking, and only as
// a regular file; and QSettings never sees its path, so that its memory of
// files it has read cannot hand back an older text after our own writes.
QMap<QString, QString> ParseIni(const QByteArray& text, const QString& fileName) {
    QMap<QString, QString> values;
    QTemporaryFile copy(QDir(QDir::tempPath()).filePath(QStringLiteral("quarrion-settings-XXXXXX.ini")));
    const bool copied = copy.open() && copy.write(text) == text.size() && copy.flush();
    // Without a private copy the file itself is parsed: its values must
    // not be lost.
    const QSettings settings(copied ? copy.fileName() : fileName, QSettings::IniFormat);
    for (const QString& path : settings.allKeys()) {
        // A key under a nameless section ("[]" or a lone "[") or a key
        // without a name cannot be asked for, and written back the nameless
        // section would become [General]: such keys are left out.
        if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('/'))) continue;
        const QVariant value = settings.value(path);
        // A hand-edited value with unquoted commas reads back as a list.
        if (value.typeId() == QMetaType::QStringList) {
            values.insert(path, value.toStringList().join(QStringLiteral(", ")));
        } else if (value.isValid() && value.canConvert<QString>()) {
            values.insert(path, value.toString());
        }
    }
    return values;
}

// Reads the file; false when it exists but cannot be read as a regular file.
bool ReadFile(const QString& fileName, QByteArray& text) {
    // O_NONBLOCK: opening a named pipe must not wait for a writer.
    Descriptor fd(::open(Encoded(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return errno == ENOENT;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    QFile file;
    if (!file.open(fd.release(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return false;
    text = file.readAll();
    return file.error() == QFileDevice::NoError;
}

// ---- Writing ----------------------------------------------------------------

// The escapes of QSettings' INI format, so that the file reads the same
// whichever of the two wrote it.

bool IsAsciiLetterOrDigit(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsHexDigit(char16_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

char HexUpper(unsigned digit) { return "0123456789ABCDEF"[digit & 0xF]; }

void AppendEscapedKey(const QString& key, QByteArray& out) {
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == '/') {
            out += '\\';
        } else if (IsAsciiLetterOrDigit(c) || c == '_' || c == '-' || c == '.') {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += HexUpper(c >> 4);
            out += HexUpper(c);
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4) out += HexUpper(static_cast<unsigned>(c) >> shift);
        }
    }
}

// A text as QSettings stores a string value: "@" doubled at the start, a
// text with a NUL in it wrapped as @String(...).
QString StoredForm(const QString& value) {
    if (value.contains(QChar::Null)) return QStringLiteral("@String(") + value + QLatin1Char(')');
    if (value.startsWith(QLatin1Char('@'))) return QLatin1Char('@') + value;
    return value;
}

void AppendEscapedValue(const QString& text, QByteArray& out) {
    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool escapeNextIfHexDigit = false;
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == ';' || c == ',' || c == '=') needsQuotes = true;
        if (escapeNextIfHexDigit && IsHexDigit(c)) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextIfHexDigit = false;
        switch (c) {
        case '\0': out += "\\0"; escapeNextIfHexDigit = true; break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\':
            out += '\\';
            out += static_cast<char>(c);
            break;
        default:
            if (c <= 0x1F) {
                out += "\\x" + QByteArray::number(c, 16);
                escapeNextIfHexDigit = true;
            } else {
                out += QByteArray(toUtf8(QStringView(&qc, 1)));
            }
        }
    }
    if (needsQuotes || (start < out.size() && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// An exclusive lock on the file at path, taken without waiting and held
// until the object goes; the kernel lets it go when the process ends.
// Something else in its place is replaced when the folder is the user's.
class FileLock {
public:
    explicit FileLock(const QString& path) : lock_(path) {}
    bool locked() const { return lock_.locked(); }

private:
    LockFile lock_;
};

const QRegularExpression& TemporaryCopySuffix() {
    // QSaveFile's temporary copies: the name, a dot and six letters or digits.
    static const QRegularExpression suffix(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    return suffix;
}

}  // namespace

IniSettingsStore::IniSettingsStore(const QString& fileName) : fileName_(fileName) {
    QByteArray text;
    if (!ReadFile(fileName_, text)) {
        // Something that is not a settings file, or one that cannot be
        // read: it counts as missing, and it is left as it is.
        writable_ = false;
        return;
    }
    if (!text.isEmpty()) values_ = ParseIni(text, fileName_);
}

QString IniSettingsStore::UserFileName() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quarrion/Quarrion.ini");
}

std::optional<QString> IniSettingsStore::Get(const QString& section, const QString& key) {
    const auto it = values_.constFind(Path(section, key));
    if (it == values_.constEnd()) return std::nullopt;
    return *it;
}

bool IniSettingsStore::Save(const QString& section, const QString& key, const QString& value) {
    const QString path = Path(section, key);
    const auto it = values_.constFind(path);
    if (it != values_.constEnd() && *it == value) return Commit();  // nothing to write
    values_.insert(path, value);
    changed_ = true;
    return Commit();
}

bool IniSettingsStore::DeleteKey(const QString& section, const QString& key) {
    if (values_.remove(Path(section, key)) > 0) changed_ = true;
    return Commit();
}

bool IniSettingsStore::DeleteSection(const QString& section) {
    // Like QSettings' remove(): the group with all its keys and subgroups.
    const QString prefix = section == GeneralSection ? QString() : section + QLatin1Char('/');
    for (auto it = values_.begin(); it != values_.end();) {
        const bool inSection = section == GeneralSection ? !it.key().contains(QLatin1Char('/'))
                                                         : it.key() == section || it.key().startsWith(prefix);
        if (inSection) {
            it = values_.erase(it);
            changed_ = true;
        } else {
            ++it;
        }
    }
    return Commit();
}

void IniSettingsStore::BeginBatch() { ++batchDepth_; }

bool IniSettingsStore::EndBatch() {
    if (batchDepth_ > 0) --batchDepth_;
    return Commit();
}

bool IniSettingsStore::Commit() {
    if (batchDepth_ > 0 || !changed_) return true;
    if (!WriteFile()) return false;
    changed_ = false;
    return true;
}

bool IniSettingsStore::WriteFile() {
    if (!writable_) return false;
    if (!QDir().mkpath(QFileInfo(fileName_).absolutePath())) return false;
    const FileLock lock(fileName_ + QStringLiteral(".lock"));
    if (!lock.locked()) return false;  // given up at once, never waited for
    // Written beside the file and renamed over it, so that the file on disk
    // is always either the old or the new whole text.
    if (EntryAt(fileName_) == Entry::Other) return false;
    QSaveFile file(fileName_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray text = IniText(values_);
    if (file.write(text) != text.size() || !file.commit()) return false;
    ++fileWrites_;
    return true;
}

QByteArray IniSettingsStore::IniText(const QMap<QString, QString>& values) {
    // Sections in name order (the top level, [General], first), each with
    // its keys in name order: the order QSettings writes.
    QMap<QString, QMap<QString, QString>> sections;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        sections[section].insert(slash < 0 ? it.key() : it.key().mid(slash + 1), it.value());
    }
    QByteArray out;
    for (auto s = sections.constBegin(); s != sections.constEnd(); ++s) {
        QByteArray header;
        AppendEscapedKey(s.key(), header);
        if (header.isEmpty()) {
            header = "[General]";
        } else if (header.compare("general", Qt::CaseInsensitive) == 0) {
            header = "[%General]";
        } else {
            header = '[' + header + ']';
        }
        if (s != sections.constBegin()) out += '\n';
        out += header + '\n';
        for (auto k = s->constBegin(); k != s->constEnd(); ++k) {
            AppendEscapedKey(k.key(), out);
            out += '=';
            AppendEscapedValue(StoredForm(k.value()), out);
            out += '\n';
        }
    }
    return out;
}

QStringList IniSettingsStore::RemoveLeftovers(const QString& fileName) {
    QStringList removed;
    const QFileInfo info(fileName);
    const QDir folder = info.absoluteDir();
    const auto remove = [&removed](const QString& path) {
        struct stat entry {};
        if (::lstat(Encoded(path).constData(), &entry) != 0) return;
        const bool gone = S_ISDIR(entry.st_mode) ? QDir(path).removeRecursively()
                                                  : ::unlink(Encoded(path).constData()) == 0;
        if (gone) removed.append(path);
    };
    remove(info.absoluteFilePath() + QStringLiteral(".lock"));
    const QString base = info.fileName();
    const QStringList names = folder.entryList({base + QStringLiteral(".??????")},
                                               QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!TemporaryCopySuffix().match(name.mid(base.size())).hasMatch()) continue;
        remove(folder.filePath(name));
    }
    return removed;
}

}  // namespace quarrion
