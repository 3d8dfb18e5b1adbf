// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "platform/ini_settings_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QStringEncoder>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/app_files.h"
#include "platform/lock_file.h"
#include "platform/prompts.h"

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

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The values of an INI text, as QSettings reads them. QSettings parses
// files only, so it is handed a file that lives in memory alone: no copy of
// the player's names and scores is left anywhere should the program be
// killed while it reads. QSettings remembers the files it has read by name
// and hands back what it read before when size and time match; every text
// gets a time of its own, so a name used again is read again.
QMap<QString, QString> ParseIni(const QByteArray& text, const QString& fileName) {
    static std::atomic<long> texts{0};
    QMap<QString, QString> values;
    Descriptor memory(::memfd_create("quarrion-settings", MFD_CLOEXEC));
    bool copied = memory.get() >= 0;
    for (qsizetype done = 0; copied && done < text.size();) {
        const ssize_t n = ::write(memory.get(), text.constData() + done, static_cast<size_t>(text.size() - done));
        if (n < 0 && errno == EINTR) continue;
        copied = n > 0;
        done += n;
    }
    if (copied) {
        const timespec time{1000000000L + texts.fetch_add(1), 0};
        const timespec times[2] = {time, time};
        ::futimens(memory.get(), times);
    }
    // Without the copy in memory the file itself is parsed: its values must
    // not be lost.
    const QString source = copied ? QStringLiteral("/proc/self/fd/%1").arg(memory.get()) : fileName;
    const QSettings settings(source, QSettings::IniFormat);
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

enum class ReadResult { Read, Missing, NotAFile, TooLarge, Failed };

// Reads the file, at most maxSize bytes of it; error holds errno on Failed.
ReadResult ReadFile(const QString& fileName, qint64 maxSize, QByteArray& text, int& error) {
    // O_NONBLOCK: opening a named pipe must not wait for a writer.
    Descriptor fd(::open(Encoded(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        error = errno;
        return error == ENOENT || error == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return ReadResult::NotAFile;
    if (info.st_size > maxSize) return ReadResult::TooLarge;
    // The size may change under us: one byte more than allowed tells.
    text.resize(static_cast<qsizetype>(maxSize) + 1);
    qsizetype done = 0;
    while (done < text.size()) {
        const ssize_t n = ::read(fd.get(), text.data() + done, static_cast<size_t>(text.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
            return ReadResult::Failed;
        }
        if (n == 0) break;
        done += n;
    }
    if (done > maxSize) return ReadResult::TooLarge;
    text.truncate(done);
    return ReadResult::Read;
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
    // Another process holds the lock.
    bool busy() const { return lock_.result() == LockResult::Busy; }
    QString reason() const {
        return busy() ? QStringLiteral("another program is writing it") : lock_.errorText();
    }

private:
    LockFile lock_;
};

// The store's temporary copies: the file's name, this marker and six
// letters or digits. Nothing a person names a file by looks like it.
const QString TemporaryMarker = QStringLiteral(".quarrion-write-");
constexpr int TemporaryTagLength = 6;

QString TemporaryTag() {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString tag;
    for (int i = 0; i < TemporaryTagLength; ++i) {
        tag += QLatin1Char(letters[QRandomGenerator::global()->bounded(int{sizeof letters} - 1)]);
    }
    return tag;
}

bool WriteAll(int fd, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

// Writes text to a new file beside target and renames it over target, or
// leaves target as it was. Every step is checked: a disk that fills up
// shows in write(), or at the latest in fsync() or close(), and then
// nothing is renamed. Empty on success, else the reason.
QString ReplaceFile(const QString& target, const QByteArray& text) {
    struct stat old {};
    const bool exists = ::stat(Encoded(target).constData(), &old) == 0;
    QString temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = target + TemporaryMarker + TemporaryTag();
        // The mode of the file it replaces, or what a new file gets.
        fd = ::open(Encoded(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                    exists ? (old.st_mode & 07777) : 0666);
        if (fd < 0 && errno != EEXIST) return SystemReason(errno);
    }
    if (fd < 0) return SystemReason(EEXIST);
    // The umask may have taken bits of the old file's mode away.
    if (exists) ::fchmod(fd, old.st_mode & 07777);
    bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(Encoded(temporary).constData(), Encoded(target).constData()) == 0) return {};
    if (written) error = errno;
    ::unlink(Encoded(temporary).constData());
    return SystemReason(error);
}

}  // namespace

IniSettingsStore::IniSettingsStore(const QString& fileName) : fileName_(fileName) {
    QByteArray text;
    int error = 0;
    switch (ReadFile(fileName_, MaxFileSize, text, error)) {
    case ReadResult::Read:
        if (!text.isEmpty()) values_ = ParseIni(text, fileName_);
        return;
    case ReadResult::Missing:
        return;
    case ReadResult::NotAFile:
        writable_ = false;
        ReportProblem(QCoreApplication::translate("IniSettingsStore",
                                                  "%1 cannot use its settings file\n%2\nbecause it is not a file. "
                                                  "Your settings are kept while the game runs, but not saved.")
                          .arg(AppTitle, fileName_));
        return;
    case ReadResult::TooLarge:
        // Left exactly as it is: it may still be worth something to its owner.
        writable_ = false;
        ReportProblem(
            QCoreApplication::translate("IniSettingsStore",
                                        "The settings file\n%1\nis larger than 1 MB, so it is taken as damaged: "
                                        "%2 starts with its default settings and leaves the file as it is.")
                .arg(fileName_, AppTitle));
        return;
    case ReadResult::Failed:
        // Something that cannot be read could still hold the player's
        // scores: it is not written over.
        writable_ = false;
        ReportProblem(QCoreApplication::translate("IniSettingsStore",
                                                  "%1 cannot read its settings file\n%2\n(%3). "
                                                  "Your settings are kept while the game runs, but not saved.")
                          .arg(AppTitle, fileName_, SystemReason(error)));
        return;
    }
}

QString IniSettingsStore::UserFileName() { return XdgConfigHome() + QStringLiteral("/Quarrion/Quarrion.ini"); }

void IniSettingsStore::SetProblemListener(ProblemListener listener) {
    problemListener_ = std::move(listener);
    if (!problem_.isEmpty()) ReportProblem(problem_);
}

void IniSettingsStore::ReportProblem(const QString& message) {
    if (problemTold_) return;
    problem_ = message;
    if (!problemListener_) return;
    problemTold_ = true;
    problemListener_(message);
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
    bool busy = false;
    const QString failure = WriteFile(busy);
    if (!failure.isEmpty()) {
        // Another copy of the game writing at this moment is no fault: the
        // next change carries this one.
        if (!busy) {
            ReportProblem(QCoreApplication::translate("IniSettingsStore",
                                                      "%1 cannot save its settings in\n%2\n(%3). "
                                                      "Your changes are kept while the game runs and saved as soon as "
                                                      "the file can be written.")
                              .arg(AppTitle, fileName_, failure));
        }
        return false;
    }
    changed_ = false;
    return true;
}

QString IniSettingsStore::WriteFile(bool& busy) {
    if (!writable_) return QStringLiteral("the file was not read");
    const QString folder = QFileInfo(fileName_).absolutePath();
    if (!QDir().mkpath(folder)) return QStringLiteral("the folder %1 cannot be made").arg(folder);
    const FileLock lock(fileName_ + QStringLiteral(".lock"));
    if (!lock.locked()) {  // given up at once, never waited for
        busy = lock.busy();
        return lock.reason();
    }
    // A link is followed: the file it names is replaced, the link stays.
    QString target = fileName_;
    switch (EntryAt(fileName_)) {
    case Entry::Other:
        return QStringLiteral("it is not a file");
    case Entry::Regular:
        if (QFileInfo(fileName_).isSymLink()) target = QFileInfo(fileName_).canonicalFilePath();
        break;
    case Entry::Missing:
        break;
    }
    const QString failure = ReplaceFile(target, IniText(values_));
    if (failure.isEmpty()) ++fileWrites_;
    return failure;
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
    const QString base = info.fileName();
    const QRegularExpression ours(QStringLiteral("^%1%2[A-Za-z0-9]{%3}$")
                                      .arg(QRegularExpression::escape(base),
                                           QRegularExpression::escape(TemporaryMarker))
                                      .arg(TemporaryTagLength));
    const QStringList names = folder.entryList({base + TemporaryMarker + QLatin1Char('*')},
                                               QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!ours.match(name).hasMatch()) continue;
        const QString path = folder.filePath(name);
        struct stat entry {};
        // A link, a folder or another user's file was not made by this store.
        if (::lstat(Encoded(path).constData(), &entry) != 0 || !S_ISREG(entry.st_mode) ||
            entry.st_uid != ::getuid())
            continue;
        if (::unlink(Encoded(path).constData()) == 0) removed.append(path);
    }
    return removed;
}

}  // namespace quarrion
