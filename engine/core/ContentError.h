#pragma once
#include <stdexcept>
#include <string>

namespace Engine {

// A fault in a content file. It is never swallowed by a hook boundary: the program reports it and
// exits with status 2.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, const std::string& objectPath, const std::string& field,
                 const std::string& what)
        : std::runtime_error(Format(file, objectPath, field, what)) {}

private:
    static std::string Format(const std::string& file, const std::string& path, const std::string& field,
                              const std::string& what) {
        std::string s = "content error: " + file;
        if (!path.empty()) s += ": object " + path;
        if (!field.empty()) s += ": field " + field;
        return s + ": " + what;
    }
};

}  // namespace Engine
