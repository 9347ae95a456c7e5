#include "engine/physics/Layers.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace Engine {

namespace {
// Without an engine instance only the built-in names exist.
const PhysicsDetail::LayerTable& Table() {
    static const PhysicsDetail::LayerTable builtIn;
    PhysicsDetail::PhysicsWorld* w = PhysicsDetail::PhysicsWorld::Instance();
    return w ? w->layers() : builtIn;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) { return Table().NameToLayer(name); }

std::string Layers::LayerToName(int layer) { return Table().Name(layer); }

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) mask.value |= PhysicsDetail::LayerTable::Bit(NameToLayer(name));
    return mask;
}

}  // namespace Engine
