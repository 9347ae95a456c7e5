#pragma once
#include <string>

namespace Engine {

// One text file in the persistent-data folder, always replaced whole: at every moment, also after a
// crash or a power loss during a write, it holds one complete text. The text it held before the last
// write is kept beside it as <file>.bak.
class PersistentFile {
public:
    // <data folder>/<name>; empty when the runtime has no data folder.
    static std::string InDataFolder(const std::string& name);

    explicit PersistentFile(std::string path) : m_Path(std::move(path)) {}

    const std::string& path() const { return m_Path; }
    std::string backupPath() const { return m_Path + ".bak"; }
    std::string temporaryPath() const { return m_Path + ".tmp"; }

    bool Exists() const;
    // False with the reason in `error`.
    bool Read(std::string& text, std::string& error) const;
    // Creates the folder with its parents, writes and flushes <file>.tmp, keeps the current text as
    // <file>.bak (unless the file is missing or empty), renames the temporary over the file and flushes
    // the folder. False with the reason in `error`; the file then holds what it held before.
    bool Write(const std::string& text, std::string& error) const;
    // Renames the file to <file><suffix>, replacing an older one.
    bool MoveAside(const std::string& suffix, std::string& error) const;

private:
    bool KeepBackup(std::string& error) const;

    std::string m_Path;
};

}  // namespace Engine
