#pragma once
#include <filesystem>
#include <string>

namespace ContentTest {

// A content folder of its own under the system's temporary folder, removed afterwards.
class TempContent {
public:
    explicit TempContent(const std::string& name);
    ~TempContent();
    const std::string& dir() const { return m_Dir; }
    void Write(const std::string& relative, const std::string& text) const;
    std::string Read(const std::string& relative) const;

private:
    std::string m_Dir;
};

}  // namespace ContentTest
