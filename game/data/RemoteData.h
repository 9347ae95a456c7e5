#pragma once
#include "engine/core/Reflect.h"

namespace Corvane::Core::Data {

// Base of the records that may be replaced by a JSON text from the remote configuration.
class RemoteData {
public:
    virtual ~RemoteData() = default;
    virtual void Reflect(Engine::Reflector& r) = 0;

protected:
    RemoteData() = default;
    RemoteData(const RemoteData&) = default;
    RemoteData& operator=(const RemoteData&) = default;
    RemoteData(RemoteData&&) = default;
    RemoteData& operator=(RemoteData&&) = default;
};

}  // namespace Corvane::Core::Data
