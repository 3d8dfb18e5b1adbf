// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "records/record_folder.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace quarrion {

namespace fs = std::filesystem;

namespace {

// Only ".qrec" files are listed. A file still being written ends in ".qrec.part", whose extension
// is ".part", so it is never listed.
constexpr const char* Extension = ".qrec";
// Added to a record's name while it is being written.
constexpr const char* PartSuffix = ".part";

// The file's name: when the game began (so that names sort by age), and a
// number of this run that tells two games of the same millisecond apart.
std::string FileName(const GameRecord& record) {
    // Shared by every call in the process. fetch_add gives each call its own number, even across
    // threads.
    static std::atomic<unsigned> written{0};
    const std::time_t seconds = static_cast<std::time_t>(record.startedMs / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[64];
    // The fields are zero-padded to fixed widths, so names compare by time as plain strings.
    // Example: a startedMs ending in 045 gives the field "045".
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d-%03d-%d-%u", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(record.startedMs % 1000),
                  static_cast<int>(::getpid()), written.fetch_add(1));
    return std::string(stamp) + Extension;
}

std::string Reason(int error) { return std::strerror(error); }

// Writes bytes to path through a file beside it, renamed over it once
// every byte is on the disk. Empty on success, else the reason.
std::string WriteWhole(const std::string& path, const std::string& bytes) {
    // The temporary file sits in the same folder, so the rename stays within one file system and
    // replaces the record in one step.
    const std::string temporary = path + PartSuffix;
    // O_NOFOLLOW refuses a symbolic link already sitting at the temporary name. O_TRUNC drops
    // whatever an earlier failed write left there.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return Reason(errno);
    std::size_t done = 0;
    int error = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 makes no progress, so it is reported as a full disk instead
            // of looping forever.
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // fsync comes before the rename, so the record's name only ever points at a file whose bytes
    // are on the disk.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    // On any failure the temporary file is removed so that no .part file is left behind; a record
    // already at path is left as it is.
    if (error != 0) {
        ::unlink(temporary.c_str());
        return Reason(error);
    }
    return {};
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether name is one FileName makes with PartSuffix after it:
// "YYYYMMDD-hhmmss-mmm-<process>-<number>.qrec.part", the year of four
// digits or more.
bool IsPartName(std::string_view name) {
    // The name is split at every dash. There must be five fields, all digits, with widths of at
    // least 8, exactly 6 and exactly 3. Example: "x-1.qrec.part" has two fields and is refused.
    static const std::string suffix = std::string(Extension) + PartSuffix;
    // Something must come before the suffix, so ".qrec.part" alone is refused.
    if (name.size() <= suffix.size() || name.substr(name.size() - suffix.size()) != suffix) return false;
    name.remove_suffix(suffix.size());
    std::vector<std::string_view> fields;
    for (std::size_t from = 0;;) {
        const std::size_t dash = name.find('-', from);
        fields.push_back(name.substr(from, dash == std::string_view::npos ? std::string_view::npos : dash - from));
        if (dash == std::string_view::npos) break;
        from = dash + 1;
    }
    return fields.size() == 5 && fields[0].size() >= 8 && fields[1].size() == 6 && fields[2].size() == 3 &&
           std::all_of(fields.begin(), fields.end(), AllDigits);
}

bool IsRecordFile(const fs::directory_entry& entry) {
    std::error_code ec;
    // is_regular_file follows links, so is_symlink is checked as well; a failed check counts as
    // false.
    return entry.is_regular_file(ec) && !entry.is_symlink(ec) && entry.path().extension() == Extension;
}

}  // namespace

bool InTable(const GameRecord& record, const std::vector<TableResult>& table) {
    // Only a level game whose result went into the high scores can be in the table.
    if (!record.enteredHighScores || !IsLevelGame(record.startLevel)) return false;
    // Only the players who played are compared. If any one player's score, lines and level all
    // match a table entry, the record is kept.
    for (int p = 0; p < record.playerCount; ++p) {
        const PlayerRecord& player = record.players[static_cast<std::size_t>(p)];
        const TableResult result{player.score, player.lines, player.level};
        if (std::find(table.begin(), table.end(), result) != table.end()) return true;
    }
    return false;
}

std::vector<std::string> RecordsToRemove(const std::vector<RecordFile>& newestFirst,
                                         const std::vector<TableResult>& table, std::size_t keep) {
    std::vector<std::string> remove;
    // The first keep files, the newest, always stay. Older ones are removed unless they could not
    // be read or are in the table.
    for (std::size_t i = keep; i < newestFirst.size(); ++i) {
        const RecordFile& file = newestFirst[i];
        // A file that could not be read may be a game of the table all the
        // same (of a later format, damaged, or read at a moment when the
        // system refused), and this program never writes one: it stays.
        if (!file.record || InTable(*file.record, table)) continue;
        remove.push_back(file.path);
    }
    return remove;
}

std::vector<std::string> RecordFolder::RemoveLeftoversIn(const std::string& folder) {
    std::vector<std::string> removed;
    std::error_code ec;
    // Because ec is passed, a folder that cannot be opened yields no entries instead of throwing.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        if (!IsPartName(entry.path().filename().native())) continue;
        const std::string path = entry.path().string();
        struct stat info {};
        // A link, a folder or another user's file was not made by this program.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid()) continue;
        if (::unlink(path.c_str()) == 0) removed.push_back(path);
    }
    // Sorted so that the result does not depend on the order the directory lists its entries.
    std::sort(removed.begin(), removed.end());
    return removed;
}

// The worker thread starts here and runs Work until the destructor stops it.
RecordFolder::RecordFolder(std::string folder) : folder_(std::move(folder)), worker_([this] { Work(); }) {}

RecordFolder::~RecordFolder() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that Work cannot miss it between testing its condition and
        // waiting.
        stopping_ = true;
    }
    wake_.notify_all();
    // Work returns only once the queue is empty, so every record given to Keep is written before
    // the folder goes away. A pending leftover removal also runs first.
    worker_.join();
}

void RecordFolder::Keep(GameRecord record, std::vector<TableResult> table) {
    {
        std::lock_guard lock(mutex_);
        // The job is only queued here; writing and pruning happen on the worker, so the caller
        // never waits on the disk.
        jobs_.push_back({std::move(record), std::move(table)});
    }
    wake_.notify_all();
}

void RecordFolder::RemoveLeftovers() {
    {
        std::lock_guard lock(mutex_);
        removeLeftovers_ = true;
    }
    wake_.notify_all();
}

void RecordFolder::Flush() {
    std::unique_lock lock(mutex_);
    // busy_ covers the job being written while the lock is released. Without it, Flush could
    // return while a file is half written.
    idle_.wait(lock, [this] { return jobs_.empty() && !removeLeftovers_ && !busy_; });
}

std::string RecordFolder::LastError() const {
    std::lock_guard lock(mutex_);
    return lastError_;
}

void RecordFolder::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Leftover removal runs before queued writes. stopping_ ends the loop only once no job is
        // left.
        wake_.wait(lock, [this] { return stopping_ || removeLeftovers_ || !jobs_.empty(); });
        if (removeLeftovers_) {
            removeLeftovers_ = false;
            busy_ = true;
            lock.unlock();
            // Runs without the lock, so Keep and Flush are not held up by the disk.
            RemoveLeftoversIn(folder_);
            lock.lock();
            busy_ = false;
            // idle_ is notified only when the queue is empty, which is also the only time Flush's
            // condition can hold.
            if (jobs_.empty()) idle_.notify_all();
            continue;
        }
        if (jobs_.empty()) return;  // stopping, and nothing left to write
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        Write(job);
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

void RecordFolder::Write(const Job& job) {
    std::string failure;
    std::error_code ec;
    // create_directories succeeds when the folder already exists.
    fs::create_directories(folder_, ec);
    if (ec) {
        failure = "the folder " + folder_ + " cannot be made: " + ec.message();
    } else {
        failure = WriteWhole((fs::path(folder_) / FileName(job.record)).string(), EncodeRecord(job.record));
        if (failure.empty()) {
            // Pruning follows only a successful write. List reads every file again, including the
            // one just written, and errors from removing a file are ignored.
            for (const std::string& path : RecordsToRemove(List(), job.table, KeptGames)) fs::remove(path, ec);
        }
    }
    std::lock_guard lock(mutex_);
    // Each write replaces the last error, so a success clears an earlier failure.
    lastError_ = failure;
}

RecordFile RecordFolder::Read(const std::string& path) {
    RecordFile file{path, std::nullopt, {}};
    // O_NONBLOCK keeps the open of a named pipe from blocking; fstat below then refuses anything
    // but a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        // errno is saved before lstat can change it. With O_NOFOLLOW, opening a symbolic link
        // fails with ELOOP, and lstat tells that case apart from other causes of ELOOP.
        const int error = errno;
        struct stat link {};
        // The link itself is refused: it could lead anywhere.
        file.error = error == ELOOP && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)
                         ? "it is a symbolic link"
                         : Reason(error);
        return file;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        file.error = "not a file";
        return file;
    }
    // Checked before a buffer of the file's size is allocated.
    if (static_cast<uint64_t>(info.st_size) > MaxRecordBytes) {
        ::close(fd);
        file.error = "the file is larger than any game makes";
        return file;
    }
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A read of 0 bytes or an error ends the loop. The buffer is then cut to what was read,
        // and that is what gets decoded.
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    DecodedRecord decoded = DecodeRecord(bytes);
    file.record = std::move(decoded.record);
    file.error = std::move(decoded.error);
    return file;
}

std::vector<RecordFile> RecordFolder::List() const {
    std::vector<std::string> paths;
    std::error_code ec;
    // Because ec is passed, a folder that cannot be read lists nothing.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, ec)) {
        if (IsRecordFile(entry)) paths.push_back(entry.path().string());
    }
    // The names begin with the time the game began.
    std::sort(paths.begin(), paths.end(), std::greater<>());
    // The paths were sorted in descending order, so the newest comes first, as RecordsToRemove
    // expects. Each file is read and decoded in full, not just listed by name.
    std::vector<RecordFile> files;
    files.reserve(paths.size());
    for (const std::string& path : paths) files.push_back(Read(path));
    return files;
}

}  // namespace quarrion
