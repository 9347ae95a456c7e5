#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/core/FindObjectOfType.h"
#include "game/core/FullTypeName.h"

namespace Corvane::Core::Utilities {

// Base of a scene component of which the game expects one instance per type.
template <class T>
class SingletonComponent : public Engine::Component {
public:
    // The cached instance, else the first one found in the loaded scenes (possibly none).
    static T* Instance() {
        if (T* cached = instance.Get()) return cached;
        instance = FindObjectOfType<T>();
        return instance.Get();
    }

    static bool Exists() { return instance.Get() != nullptr; }

    // A newcomer never replaces a live instance; it stays alive but is not the instance.
    bool SetInstance() {
        T* own = gameObject()->template GetComponent<T>();
        T* cached = instance.Get();
        if (cached && cached != own) {
            Engine::Log::Warning("[SingletonComponent] Instance already set for type " + FullTypeName<T>());
            return false;
        }
        instance = own;
        return true;
    }

    void Awake() override { SetInstance(); }

private:
    // A weak handle, so a destroyed instance reads as absent.
    static inline Engine::Ref<T> instance;
};

}  // namespace Corvane::Core::Utilities
