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
    // Whether the newest write of this run failed or was refused: the program's exit status says so.
    static bool NewestWriteFailed();
    // A write the caller chose not to make (its file could not be read): counts as a failed write.
    static void ReportRefusedWrite();
    // Creates the persistent-data folder with its parents and checks that files can be made in it.
    // False with the reason in `error`.
    static bool PrepareFolder(const std::string& folder, std::string& error);

    explicit PersistentFile(std::string path) : m_Path(std::move(path)) {}

    const std::string& path() const { return m_Path; }
    std::string backupPath() const { return m_Path + ".bak"; }
    std::string temporaryPath() const { return m_Path + ".tmp"; }

    bool Exists() const;
    // Reads only a regular file and never waits for one (a FIFO, a folder or a device is refused).
    // False with the reason in `error`.
    bool Read(std::string& text, std::string& error) const;
    // Creates the folder with its parents, writes and flushes a fresh <file>.tmp, keeps the current text
    // as <file>.bak (a second name of it, unless the file is missing or empty; a backup that cannot be
    // made is a warning, never a reason not to save), renames the temporary over the file and flushes the
    // folder. False with the reason in `error`; the file then holds what it held before.
    bool Write(const std::string& text, std::string& error) const;
    // Moves the file to the first free name of <file><suffix>, <file><suffix>.2, … so that no older file
    // is ever replaced; `aside` is the name it got.
    bool MoveAside(const std::string& suffix, std::string& aside, std::string& error) const;
    // Deletes the temporary a killed write left behind.
    void RemoveStaleTemporary() const;

private:
    void KeepBackup() const;

    std::string m_Path;
};

}  // namespace Engine
