/*
 * Loads assets from JSON files under the assets folder and keeps one shared instance per path,
 * owned by the map in Loaded(). Load creates the object by its type name, caches it, reads its
 * fields and then calls OnLoaded; nested asset references come back into Load through the field
 * reader. Clones stay outside the map and belong to the caller. Save writes an asset back and
 * drops the cached file text, and Unload frees the loaded assets.
 */
#include "engine/content/ContentFiles.h"
#include "engine/content/FieldCopy.h"
#include "engine/content/Json.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/core/Asset.h"
#include "engine/core/ContentError.h"
#include "engine/core/TypeRegistry.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

namespace Engine {

namespace {
std::map<std::string, std::unique_ptr<Asset>>& Loaded() {
    static std::map<std::string, std::unique_ptr<Asset>> loaded;
    return loaded;
}

std::string FileOf(const std::string& path) { return "assets/" + path + ".json"; }

std::unique_ptr<Asset> Create(const std::string& type, const std::string& file) {
    const TypeInfo* info = TypeRegistry::Find(type);
    if (!info || !info->createAsset) throw ContentError(file, "", "type", "unknown asset type " + type);
    return info->createAsset();
}
}  // namespace

// Returns null only when there is no such file; a file that exists but has a bad type or bad
// fields throws. The pointer belongs to the cache and dies with Unload.
Asset* AssetDatabase::Load(const std::string& path) {
    auto& loaded = Loaded();
    if (auto it = loaded.find(path); it != loaded.end()) return it->second.get();
    const std::string file = FileOf(path);
    if (!Content::ContentFileExists(file)) return nullptr;
    const nlohmann::json& doc = Content::ReadContentFile(file);
    auto type = doc.is_object() ? doc.find("type") : doc.end();
    if (!doc.is_object() || type == doc.end() || !type->is_string())
        throw ContentError(file, "", "type", "expected an asset {\"type\": \"TypeName\", ...}");
    std::unique_ptr<Asset> created = Create(type->get<std::string>(), file);
    // "ui/Fire" is named "Fire". Without a slash, find_last_of gives npos, and adding 1 wraps to
    // 0, which keeps the whole path.
    created->m_Name = path.substr(path.find_last_of('/') + 1);
    created->m_Path = path;
    // Cached before its fields are read, so assets that refer to each other both load.
    Asset* asset = loaded.emplace(path, std::move(created)).first->second.get();
    try {
        Content::ReadOptions options;
        options.file = file;
        Content::FromJson(doc, *asset, options);
        // In a cycle the inner asset finishes first: if A refers to B and B back to A, B's
        // OnLoaded runs while A's fields are still being read.
        asset->OnLoaded();
    } catch (...) {
        // Without this, the next Load would find the half-read asset in the cache and return it.
        loaded.erase(path);
        throw;
    }
    return asset;
}

// An empty folder name means the whole assets tree, and a missing folder gives an empty list. An
// asset that fails to load throws out of the whole call.
std::vector<Asset*> AssetDatabase::LoadAll(const std::string& folder) {
    namespace fs = std::filesystem;
    const fs::path root = Content::ContentPath("assets");
    const fs::path dir = folder.empty() ? root : root / folder;
    std::vector<std::string> paths;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return {};
    const fs::recursive_directory_iterator end;
    for (fs::recursive_directory_iterator it(dir, ec); !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::error_code unreadable;
        if (!entry.is_regular_file(unreadable) || entry.path().extension() != ".json") continue;
        // The walk starts under the root, so the path is relative to it as written; no need to resolve it.
        paths.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
    // Directory order is unspecified, so sorting makes the load order and the result repeatable.
    std::sort(paths.begin(), paths.end());
    std::vector<Asset*> assets;
    for (const std::string& path : paths)
        if (Asset* asset = Load(path)) assets.push_back(asset);
    return assets;
}

std::unique_ptr<Asset> AssetDatabase::Clone(const Asset& original) {
    std::unique_ptr<Asset> copy = Create(original.TypeName(), FileOf(original.path()));
    // Reading the original's fields does not change it; reflection lists are simply not const.
    Content::CopyFields(const_cast<Asset&>(original), *copy);
    // Only the name is set and no path, since the clone has no file of its own for Save to write.
    copy->m_Name = original.name() + "(Clone)";
    copy->OnLoaded();
    return copy;
}

void AssetDatabase::Save(const Asset& asset) {
    if (asset.path().empty()) throw std::logic_error("cannot save asset " + asset.name() + ": it has no file");
    nlohmann::ordered_json doc = {{"type", asset.TypeName()}};
    doc.update(Content::ToJson(const_cast<Asset&>(asset)));
    const std::string file = FileOf(asset.path());
    std::ofstream out(Content::ContentPath(file), std::ios::binary | std::ios::trunc);
    out << doc.dump(2) << '\n';
    // Buffered text only reaches the file on close, so a full disk shows up there.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + Content::ContentPath(file));
    // The file cache may hold the old contents, or the answer that the file did not exist. The
    // loaded asset itself stays cached.
    Content::ForgetFile(file);
}

void AssetDatabase::Unload() {
    // Kept-aside templates refer to loaded assets, so they go too.
    Content::ClearTemplateCache();
    Loaded().clear();
}

}  // namespace Engine
