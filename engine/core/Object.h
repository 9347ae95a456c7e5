#pragma once
#include "engine/core/Handle.h"
#include <string>

namespace Engine {

class Reflector;

// Base of everything a Ref can point at: scene objects, components and assets.
class Object {
public:
    Object() : m_Handle(HandleTable::Register(this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { HandleTable::Release(m_Handle); }

    Handle GetHandle() const { return m_Handle; }
    // The registered type name, as it appears in content files.
    virtual const char* TypeName() const = 0;
    // Lists the serialised fields once; drives reading, writing, copying and the debug panel.
    virtual void Reflect(Reflector&) {}

    // Marked by Destroy; the handle stays valid until the end-of-frame flush.
    bool IsPendingDestroy() const { return m_PendingDestroy; }

protected:
    friend class Runtime;
    bool m_PendingDestroy = false;

private:
    Handle m_Handle;
};

}  // namespace Engine
