#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Engine::Content {

// "scenes/Level1.json" -> <content dir>/scenes/Level1.json
std::string ContentPath(const std::string& relative);
bool ContentFileExists(const std::string& relative);
// Parsed once per file until the content folder changes; a missing or malformed file is a ContentError.
const nlohmann::json& ReadContentFile(const std::string& relative);
// Parses text that came from `file`, turning a syntax error into a ContentError with its position.
nlohmann::json ParseJson(const std::string& text, const std::string& file);
// Forgets one parsed file (after a tool rewrote it).
void ForgetFile(const std::string& relative);
// Forgets every parsed file.
void ClearFileCache();

}  // namespace Engine::Content
