#pragma once
#include "engine/core/Object.h"
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A configuration asset: one JSON file under content/assets/, named by its path without ".json".
class Asset : public Object {
public:
    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& path() const { return m_Path; }
    // Called once the asset's fields are read.
    virtual void OnLoaded() {}

private:
    friend class AssetDatabase;
    std::string m_Name;
    std::string m_Path;
};

#define VR_ASSET(Class)                                                \
public:                                                                \
    static constexpr const char* kTypeName = #Class;                   \
    const char* TypeName() const override { return kTypeName; }        \
                                                                       \
private:

// Loads assets on first use and keeps them for the run.
class AssetDatabase {
public:
    // "Programming/Assets/RemoteVariables" -> content/assets/Programming/Assets/RemoteVariables.json
    static Asset* Load(const std::string& path);
    template <class T>
    static T* Load(const std::string& path) {
        return dynamic_cast<T*>(Load(path));
    }
    // Every asset in the folder and its subfolders, in path order.
    static std::vector<Asset*> LoadAll(const std::string& folder);
    // A copy of an asset's fields in a new asset that nothing else holds.
    static std::unique_ptr<Asset> Clone(const Asset& original);
    // Writes an asset's fields back to its file (authoring tools only).
    static void Save(const Asset& asset);
    static void Unload();
};

}  // namespace Engine
