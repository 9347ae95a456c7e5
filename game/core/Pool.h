#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Template.h"
#include <cstdint>
#include <deque>

namespace Corvane::Managers {

// One ring of ready-made copies of a template.
struct Pool {
    void Reflect(Engine::Reflector& r) {
        r.Field("m_ObjectTemplate", m_ObjectTemplate);
        r.Field("m_PoolSize", m_PoolSize);
    }

    // Built when the pooler is created; the head is handed out next.
    std::deque<Engine::Ref<Engine::GameObject>> m_PooledObjects;
    Engine::TemplateRef m_ObjectTemplate;
    int32_t m_PoolSize = 0;
};

}  // namespace Corvane::Managers
