// The content loader over one scene file: any text builds the scene or is one ContentError, and a
// scene that fails leaves no object behind. The shipped templates and assets can be named.
#include "engine/content/ContentFiles.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "fuzz/FuzzSupport.h"
#include <filesystem>
#include <fstream>
#include <stdlib.h>

namespace fs = std::filesystem;

namespace {
constexpr const char* kScene = "Fuzz";
constexpr const char* kFile = "scenes/Fuzz.json";

// A content folder whose scene is the input, beside links to the shipped templates and assets; removed
// at exit (the links, not what they lead to).
struct ContentFolder {
    ContentFolder() {
        std::string pattern = (fs::temp_directory_path() / "volleyrun-fuzz-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        fs::create_directories(dir / "scenes");
        for (const char* shared : {"templates", "assets", "fonts", "sprites", "sounds"})
            if (fs::exists(fs::path(VR_CONTENT_DIR) / shared))
                fs::create_directory_symlink(fs::path(VR_CONTENT_DIR) / shared, dir / shared);
    }
    ~ContentFolder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ContentFolder content;
    std::ofstream(content.dir / kFile, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Engine::Log::SetLevel(Engine::LogType::None);
    Engine::RuntimeOptions options;
    options.contentDir = content.dir.string();
    Engine::Runtime runtime(options);
    Engine::Content::ForgetFile(kFile);
    try {
        Engine::SceneManager::LoadScene(kScene);
    } catch (const Engine::ContentError&) {
        const Engine::Scene* scene = Engine::SceneManager::GetSceneByName(kScene);
        Fuzz::Require(!scene || scene->rootObjects().empty(), "a failed scene left objects behind");
    }
    return 0;
}
