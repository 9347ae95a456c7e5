#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "game/core/SingletonAsset.h"
#include <string>
#include <vector>

namespace Corvane::Core::Data {

// A configuration asset holding an ordered list of named assets; T is the database's own type.
template <class T, class I>
class Database : public Utilities::SingletonAsset<T> {
public:
    void Reflect(Engine::Reflector& r) override {
        r.Field("m_ItemName", m_ItemName);
        r.Field("m_Items", m_Items);
    }

    // The first item, in list order, whose asset name is exactly `_name`.
    I* GetItem(const std::string& _name) const {
        for (const auto& item : m_Items)
            if (item && item->name() == _name) return item.Get();
        return nullptr;
    }

    std::string m_ItemName;
    std::vector<Engine::Ref<I>> m_Items;
};

}  // namespace Corvane::Core::Data
