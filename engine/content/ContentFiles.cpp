/*
 * Finds, reads and parses files below one content folder, remembering both the parsed documents
 * and whether a file exists. The caches are keyed by relative path, so they hold only for the
 * current folder; changing it releases them together with the assets and templates built from
 * them.
 */
#include "engine/content/ContentFiles.h"
#include "engine/content/SceneBuilder.h"
#include "engine/core/Asset.h"
#include "engine/core/ContentError.h"
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>

namespace Engine::Content {

namespace {
struct FileCache {
    std::string dir = VR_CONTENT_DIR;
    std::unordered_map<std::string, std::unique_ptr<nlohmann::json>> parsed;
    std::unordered_map<std::string, bool> exists;
};

FileCache& Cache() {
    static FileCache cache;
    return cache;
}
}  // namespace

const std::string& ContentDir() { return Cache().dir; }

void SetContentDir(std::string dir) {
    // The folder changes before the release. The same relative path then names a different file,
    // so no old entry may survive.
    Cache().dir = std::move(dir);
    ReleaseCaches();
}

void ReleaseCaches() {
    AssetDatabase::Unload();
    ClearFileCache();
}

std::string ContentPath(const std::string& relative) { return Cache().dir + "/" + relative; }

// A negative answer is remembered too: a file created later stays unseen until ForgetFile or a
// full clear.
bool ContentFileExists(const std::string& relative) {
    auto& known = Cache().exists;
    auto it = known.find(relative);
    if (it == known.end()) {
        // A name too long for the system, a loop of links or a folder without access is simply no file.
        std::error_code ec;
        it = known.emplace(relative, std::filesystem::is_regular_file(ContentPath(relative), ec)).first;
    }
    return it->second;
}

nlohmann::json ParseJson(const std::string& text, const std::string& file) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors carry the line and column; a number out of range (1e999) is reported too.
        throw ContentError(file, "", "", std::string("malformed JSON: ") + e.what());
    }
}

// The reference stays valid while other files are read, and ends with ForgetFile or
// ClearFileCache. Asset loading depends on this, as it reads further files while holding a
// document.
const nlohmann::json& ReadContentFile(const std::string& relative) {
    auto& parsed = Cache().parsed;
    auto it = parsed.find(relative);
    if (it != parsed.end()) return *it->second;
    std::ifstream in(ContentPath(relative), std::ios::binary);
    if (!in) throw ContentError(relative, "", "", "file not found in " + Cache().dir);
    std::stringstream text;
    text << in.rdbuf();
    // Parsed before it is stored, so a malformed file leaves no entry and is read again on the
    // next call.
    auto doc = std::make_unique<nlohmann::json>(ParseJson(text.str(), relative));
    return *parsed.emplace(relative, std::move(doc)).first->second;
}

void ForgetFile(const std::string& relative) {
    Cache().parsed.erase(relative);
    Cache().exists.erase(relative);
}

void ClearFileCache() {
    Cache().parsed.clear();
    Cache().exists.clear();
}

}  // namespace Engine::Content
