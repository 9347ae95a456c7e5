#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include <vector>

namespace Corvane::Core::Utilities {

// Base of a configuration asset of which the game expects one instance per type, found in the
// resource folder "Programming/Assets". There is no way to assign the instance.
template <class T>
class SingletonAsset : public Engine::Asset {
public:
    static constexpr const char* kResourceFolder = "Programming/Assets";

    // A missing asset yields nothing and writes no message.
    static T* Instance() {
        if (T* cached = _instance.Get()) return cached;
        if (!AnyLoaded()) {
            m_Scriptables.clear();
            for (Engine::Asset* asset : Engine::AssetDatabase::LoadAll(kResourceFolder))
                m_Scriptables.emplace_back(asset);
        }
        for (const auto& asset : m_Scriptables) {
            if (T* found = dynamic_cast<T*>(asset.Get())) {
                _instance = found;
                break;
            }
        }
        return _instance.Get();
    }

private:
    // The folder is loaded once per run; weak handles read empty after the engine lets its assets go.
    static bool AnyLoaded() {
        for (const auto& asset : m_Scriptables)
            if (asset) return true;
        return false;
    }

    static inline Engine::Ref<T> _instance;
    static inline std::vector<Engine::Ref<Engine::Asset>> m_Scriptables;
};

}  // namespace Corvane::Core::Utilities
