/*
 * Gives a test a scratch folder on disk, named from the caller's name and the process id, and
 * writes and reads text files by paths relative to it.
 */
#include "tests/engine/content/TempContent.h"
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace ContentTest {

TempContent::TempContent(const std::string& name)
    : m_Dir((std::filesystem::temp_directory_path() / ("vr_content_" + name + "_" + std::to_string(getpid())))
                .string()) {
    // A folder left behind under the same name would leak old files into this run, so it is
    // cleared first.
    std::filesystem::remove_all(m_Dir);
}

TempContent::~TempContent() { std::filesystem::remove_all(m_Dir); }

void TempContent::Write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path path = std::filesystem::path(m_Dir) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

std::string TempContent::Read(const std::string& relative) const {
    std::stringstream text;
    text << std::ifstream(std::filesystem::path(m_Dir) / relative).rdbuf();
    return text.str();
}

}  // namespace ContentTest
