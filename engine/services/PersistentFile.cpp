#include "engine/services/PersistentFile.h"
#include "engine/core/Runtime.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace Engine {

namespace fs = std::filesystem;

namespace {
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

// Writes `text` to `path` and waits until it is on the disk.
bool WriteFlushed(const std::string& path, const std::string& text, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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

void Remove(const std::string& path) { ::unlink(path.c_str()); }
}  // namespace

std::string PersistentFile::InDataFolder(const std::string& name) {
    const std::string folder = Runtime::Exists() ? Runtime::Get().options().dataDir : std::string();
    return folder.empty() ? std::string() : folder + "/" + name;
}

bool PersistentFile::Exists() const {
    std::error_code ec;
    return !m_Path.empty() && fs::exists(m_Path, ec);
}

bool PersistentFile::Read(std::string& text, std::string& error) const {
    const int fd = ::open(m_Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail(error, "cannot open", m_Path);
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
        return false;
    }
    const fs::path folder = fs::path(m_Path).parent_path();
    std::error_code ec;
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create the folder " + folder.string() + ": " + ec.message();
        return false;
    }
    const std::string temporary = temporaryPath();
    if (!WriteFlushed(temporary, text, error) || !KeepBackup(error) || !Rename(temporary, m_Path, error)) {
        Remove(temporary);
        return false;
    }
    FlushFolder(folder);
    return true;
}

// A copy rather than a rename, so that the file itself never goes missing.
bool PersistentFile::KeepBackup(std::string& error) const {
    if (!Exists()) return true;
    std::string previous;
    if (!Read(previous, error)) return false;
    if (previous.empty()) return true;
    const std::string staging = backupPath() + ".tmp";
    if (WriteFlushed(staging, previous, error) && Rename(staging, backupPath(), error)) return true;
    Remove(staging);
    return false;
}

bool PersistentFile::MoveAside(const std::string& suffix, std::string& error) const {
    if (!Rename(m_Path, m_Path + suffix, error)) return false;
    FlushFolder(fs::path(m_Path).parent_path());
    return true;
}

}  // namespace Engine
