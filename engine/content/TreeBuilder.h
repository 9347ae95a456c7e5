#pragma once
#include "engine/content/JsonReader.h"
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
class GameObject;
class Scene;
class Transform;
}  // namespace Engine

namespace Engine::Content {

// Builds the object entries of one file: every object dormant, each reference recorded as
// (field, local id) and resolved once the file is complete, then the whole file wakes.
class TreeBuilder final : public RefSink {
public:
    // `scene` null builds objects outside every scene (kept-aside templates).
    TreeBuilder(std::string file, Scene* scene);

    GameObject* BuildEntry(const nlohmann::json& entry, Transform* parent, const std::string& defaultName);
    // Throws a ContentError for a missing id, a target of the wrong type or a callback method nobody registered.
    void ResolveReferences();
    void Wake();
    // Frees everything built so far (after an error, before waking).
    void Discard();

    const std::vector<GameObject*>& roots() const { return m_Roots; }

    void Reference(RefBase& field, const RefType& type, const std::string& id, const std::string& fieldPath) override;
    void CallbackTarget(PersistentCall& call, const std::string& id, const std::string& fieldPath) override;

private:
    struct Pending {
        RefBase* field;
        const RefType* type;
        PersistentCall* call;
        std::string id;
        const GameObject* owner;
        std::string fieldPath;
    };

    GameObject* BuildObject(const nlohmann::json& entry, Transform* parent, const std::string& defaultName);
    GameObject* BuildTemplateEntry(const nlohmann::json& entry, Transform* parent);
    void BuildComponents(const nlohmann::json& entry, GameObject& go);
    void ApplyOverrides(const nlohmann::json& overrides, GameObject& root);
    // name, tag, layer and active of an entry (or an override's fields) onto the object.
    void ReadObjectKeys(const nlohmann::json& entry, GameObject& go);
    void ReadFields(const nlohmann::json& fields, Object& target, GameObject& owner, const std::string& prefix);
    void RegisterId(const nlohmann::json& entry, Object& target, const GameObject& owner);
    Object* Choose(Object* target, const RefType& type) const;
    Object* ChooseCallTarget(Object* target, const std::string& method) const;
    // `at` is the object the message names (none for the file itself); its path is only worked out here,
    // so building stays linear in the number of objects however deep they nest.
    [[noreturn]] void Fail(const GameObject* at, const std::string& field, const std::string& what) const;

    std::string m_File;
    Scene* m_Scene;
    ReadOptions m_Options;
    std::unordered_map<std::string, Object*> m_Ids;
    std::vector<Pending> m_Pending;
    std::vector<GameObject*> m_Roots;
    std::vector<GameObject*> m_Objects;
};

}  // namespace Engine::Content
