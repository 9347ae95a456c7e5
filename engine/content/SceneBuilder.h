#pragma once
#include <string>

namespace Engine {
class Scene;
}

namespace Engine::Content {

// The folder content is read from (--content-dir, else the built-in content).
const std::string& ContentDir();
void SetContentDir(std::string dir);

// Reads and caches content/scenes/<name>.json; a missing or malformed file is a ContentError.
void ParseSceneFile(const std::string& name);
// Builds every object of the scene file into `scene`, resolves its references and wires its callbacks
// before any object wakes; then wakes them in file order.
void BuildScene(Scene& scene, const std::string& name);

}  // namespace Engine::Content
