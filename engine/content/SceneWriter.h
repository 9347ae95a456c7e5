#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Engine::Content {

// Writes built objects back as the entries of a scene file, so that building the file again gives the
// same objects. A copy of a template is written as a template entry with overrides for what differs
// from the template; other objects as plain entries with the fields that differ from a new component.
// References become local ids ("o" and the object's index path, "c" and the component's index after
// it), written only on the objects that are referred to; an object inside a template copy is named
// "<copy id>/Child/Sub". A copy whose objects or components no longer line up with its template, or a
// reference a scene file cannot name (a component inside a copy by itself), is a ContentError.
nlohmann::ordered_json WriteObjectEntries(const std::vector<GameObject*>& roots);

// The whole file: the module sections in their order, then "objects".
nlohmann::ordered_json WriteSceneFile(const std::vector<GameObject*>& roots, nlohmann::ordered_json sections);

// One module section per line and one object entry per line, children indented below their parent,
// so a level's file diffs line by line.
std::string SceneFileText(const nlohmann::ordered_json& file);

}  // namespace Engine::Content
