#pragma once
#include "engine/core/Callback.h"
#include "engine/core/Reflect.h"
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Engine::Content {

// Takes the local ids of scene and template files, which only the builder can resolve.
class RefSink {
public:
    virtual ~RefSink() = default;
    virtual void Reference(RefBase& field, const RefType& type, const std::string& id,
                           const std::string& fieldPath) = 0;
    virtual void CallbackTarget(PersistentCall& call, const std::string& id, const std::string& fieldPath) = 0;
};

struct ReadOptions {
    // A member of the wrong JSON type keeps its current value, with a warning, and the rest loads.
    bool lenient = false;
    // Named by messages; the object's path is only worked out for a message.
    std::string file;
    const GameObject* object = nullptr;
    // Put before field names in messages, e.g. "Spawner.".
    std::string fieldPrefix;
    // Without one, references to scene objects are an error; asset references always load directly.
    RefSink* refs = nullptr;
};

// Reads the members of a JSON object into reflected fields. Missing members keep their value,
// unknown members are ignored.
class JsonReader final : public Reflector {
public:
    JsonReader(const nlohmann::json& source, const ReadOptions& options);

    // False (after the error or warning) when the source is not an object.
    bool CheckObject();

    void Visit(const char* name, bool& v) override;
    void Visit(const char* name, int32_t& v) override;
    void Visit(const char* name, int64_t& v) override;
    void Visit(const char* name, float& v) override;
    void Visit(const char* name, double& v) override;
    void Visit(const char* name, std::string& v) override;
    void Visit(const char* name, Vec2& v) override;
    void Visit(const char* name, Vec3& v) override;
    void Visit(const char* name, Vec4& v) override;
    void Visit(const char* name, Quat& v) override;
    void Visit(const char* name, Color& v) override;
    void Visit(const char* name, LayerMask& v) override;
    void Visit(const char* name, AnimationCurve& v) override;
    void Visit(const char* name, Gradient& v) override;
    void Visit(const char* name, PersistentCallback& v) override;
    void Visit(const char* name, TemplateRef& v) override;
    void VisitEnum(const char* name, int64_t& v, const EnumInfo& info) override;
    void VisitRef(const char* name, RefBase& v, const RefType& type) override;
    void VisitRecord(const char* name, void* record, void (*body)(void*, Reflector&)) override;
    void VisitList(const char* name, ListAccess& list) override;

private:
    struct Segment {
        const char* name;
        size_t index;
    };
    // Keeps the field path for messages while one member is read.
    struct Enter {
        JsonReader& reader;
        bool named;
        Enter(JsonReader& r, const char* name) : reader(r), named(name != nullptr) {
            if (named) r.m_Path.push_back({name, 0});
        }
        ~Enter() {
            if (named) reader.m_Path.pop_back();
        }
    };

    template <class T>
    void ReadValue(const char* name, T& v);
    const nlohmann::json* Member(const char* name) const;
    std::string FieldPath() const;
    void Fail(const std::string& what);
    bool ReadCall(const nlohmann::json& j, PersistentCall& call, std::string& targetId);

    const ReadOptions& m_Options;
    std::vector<const nlohmann::json*> m_Stack;
    std::vector<Segment> m_Path;
};

}  // namespace Engine::Content
