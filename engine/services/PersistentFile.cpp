#include "engine/services/PersistentFile.h"
#include "engine/core/Log.h"
#include "engine/core/Module.h"
#include "engine/core/Runtime.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace fs = std::filesystem;

namespace {
constexpr int kMostAside = 1000;

// The outcome of this run's newest write; a module so that every runtime starts clean.
class WriteOutcome final : public Module {
public:
    bool failed = false;
};
VR_REGISTER_MODULE(WriteOutcome, 900);

void RecordOutcome(bool failed) {
    if (!Runtime::Exists()) return;
    if (WriteOutcome* outcome = Runtime::Get().GetModule<WriteOutcome>()) outcome->failed = failed;
}

std::string Fault(const char* what, const std::string& path, int error) {
    return std::string(what) + " " + path + ": " + std::strerror(error);
}

bool Fail(std::string& error, const char* what, const std::string& path) {
    error = Fault(what, path, errno);
    return false;
}

// Closes `fd` after a failed call without losing that call's errno.
bool FailAndClose(int fd, std::string& error, const char* what, const std::string& path) {
    const int cause = errno;
    ::close(fd);
    error = Fault(what, path, cause);
    return false;
}

// Writes `text` to a new file at `path` and waits until it is on the disk. Whatever had that name
// (a stale temporary, a link, a FIFO) is removed first, so the open never follows or waits for it.
bool WriteFlushed(const std::string& path, const std::string& text, std::string& error) {
    ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "cannot create", path);
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return FailAndClose(fd, error, "cannot write", path);
        data += written;
        left -= static_cast<size_t>(written);
    }
    if (::fsync(fd) != 0) return FailAndClose(fd, error, "cannot flush", path);
    if (::close(fd) != 0) return Fail(error, "cannot close", path);
    return true;
}

// Makes renames inside the folder durable. Some file systems cannot flush a folder; the rename has
// happened either way, so that is no failure of the write.
void FlushFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool Rename(const std::string& from, const std::string& to, std::string& error) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    return Fail(error, "cannot rename", from + " to " + to);
}

// Gives `from` the new name `to` unless something already has it: 0, EEXIST, or the errno of the failure.
int MoveWithoutReplacing(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) == 0) return ::unlink(from.c_str()) == 0 ? 0 : errno;
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) return errno;
    // A file system without hard links: there the check and the rename are two steps.
    std::error_code ec;
    if (fs::symlink_status(to, ec).type() != fs::file_type::not_found) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

void Remove(const std::string& path) { ::unlink(path.c_str()); }
}  // namespace

std::string PersistentFile::InDataFolder(const std::string& name) {
    const std::string folder = Runtime::Exists() ? Runtime::Get().options().dataDir : std::string();
    return folder.empty() ? std::string() : folder + "/" + name;
}

bool PersistentFile::NewestWriteFailed() {
    if (!Runtime::Exists()) return false;
    const WriteOutcome* outcome = Runtime::Get().GetModule<WriteOutcome>();
    return outcome && outcome->failed;
}

void PersistentFile::ReportRefusedWrite() { RecordOutcome(true); }

bool PersistentFile::PrepareFolder(const std::string& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create " + folder + ": " + ec.message();
        return false;
    }
    if (!fs::is_directory(folder, ec)) {
        error = folder + " is not a folder";
        return false;
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return Fail(error, "cannot write into", folder);
    return true;
}

bool PersistentFile::Exists() const {
    std::error_code ec;
    // A name that cannot even be looked at is there for all we know.
    return !m_Path.empty() && fs::symlink_status(m_Path, ec).type() != fs::file_type::not_found;
}

bool PersistentFile::Read(std::string& text, std::string& error) const {
    const int fd = ::open(m_Path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Fail(error, "cannot open", m_Path);
    struct stat info {};
    if (::fstat(fd, &info) != 0) return FailAndClose(fd, error, "cannot inspect", m_Path);
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        error = "cannot read " + m_Path + ": it is not a regular file";
        return false;
    }
    text.clear();
    char buffer[16384];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return FailAndClose(fd, error, "cannot read", m_Path);
        if (got == 0) break;
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return true;
}

bool PersistentFile::Write(const std::string& text, std::string& error) const {
    if (m_Path.empty()) {
        error = "there is no persistent-data folder";
        RecordOutcome(true);
        return false;
    }
    const fs::path folder = fs::path(m_Path).parent_path();
    std::error_code ec;
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create the folder " + folder.string() + ": " + ec.message();
        RecordOutcome(true);
        return false;
    }
    const std::string temporary = temporaryPath();
    if (!WriteFlushed(temporary, text, error)) {
        Remove(temporary);
        RecordOutcome(true);
        return false;
    }
    KeepBackup();
    if (!Rename(temporary, m_Path, error)) {
        Remove(temporary);
        RecordOutcome(true);
        return false;
    }
    FlushFolder(folder);
    RecordOutcome(false);
    return true;
}

// A second name of the current file rather than a copy: the save needs room for one new copy only,
// and the file itself never goes missing.
void PersistentFile::KeepBackup() const {
    struct stat info {};
    if (::stat(m_Path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0) return;
    const std::string staging = backupPath() + ".tmp";
    std::string error;
    Remove(staging);
    if (::link(m_Path.c_str(), staging.c_str()) != 0) error = Fault("cannot link", m_Path + " to " + staging, errno);
    else if (!Rename(staging, backupPath(), error)) Remove(staging);
    if (!error.empty()) Log::Warning("no backup of " + m_Path + " this time (" + error + ")");
}

bool PersistentFile::MoveAside(const std::string& suffix, std::string& aside, std::string& error) const {
    for (int n = 1; n <= kMostAside; ++n) {
        aside = m_Path + suffix + (n == 1 ? std::string() : "." + std::to_string(n));
        const int result = MoveWithoutReplacing(m_Path, aside);
        if (result == EEXIST) continue;
        if (result != 0) {
            error = Fault("cannot move aside", m_Path, result);
            return false;
        }
        FlushFolder(fs::path(m_Path).parent_path());
        return true;
    }
    error = "cannot move aside " + m_Path + ": " + std::to_string(kMostAside) + " older files are in the way";
    return false;
}

void PersistentFile::RemoveStaleTemporary() const {
    if (!m_Path.empty()) Remove(temporaryPath());
}

}  // namespace Engine
