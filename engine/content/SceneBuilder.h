#pragma once
#include <functional>
#include <string>

// Scene file, content/scenes/<Name>.json:
//   {"objects": [<entry>...], "renderSettings": {...}, ...}
// Every member besides "objects" is a module section; each Module's ReadSceneSettings sees the file.
// Object entry:
//   {"id": "local-id", "name": "Player", "tag": "Untagged", "layer": 0 | "LayerName", "active": true,
//    "position": [x,y,z], "rotation": [x,y,z] Euler degrees | {"x","y","z","w"}, "scale": [x,y,z],
//    "components": [{"type": "TypeName", "id": "local-id", "enabled": true, <fields>...}],
//    "children": [<entry>...]}
// Template entry (templates nest the same way):
//   {"template": "Name", "id", "name", "active", "position", "rotation", "scale",
//    "overrides": [{"path": "Child/Sub" ("" = root), "component": "TypeName" (absent = the object),
//                   "fields": {...}}]}
// A template file, content/templates/<Name>.json, is one object entry (the root).
// Reference fields name a local id of the same file (a component id, or an object id: a component
// reference then takes that object's first component of its type); asset references are asset paths.
// See engine/content/README.md.

namespace Engine {
class Scene;
}

namespace Engine::Content {

// The folder content is read from (--content-dir, else the built-in content).
const std::string& ContentDir();
// Changes the folder and forgets every parsed file, template and loaded asset.
void SetContentDir(std::string dir);
// Forgets every parsed file, template and loaded asset; the runtime calls it when it ends.
void ReleaseCaches();

// A scene of that name is in the content folder (false for a name that is not a scene name).
bool SceneExists(const std::string& name);
// Reads and caches content/scenes/<name>.json; a missing or malformed file is a ContentError.
void ParseSceneFile(const std::string& name);
// Builds every object of the scene file into `scene`, resolves its references and wires its callbacks
// before any object wakes; then wakes them in file order.
void BuildScene(Scene& scene, const std::string& name);

}  // namespace Engine::Content
