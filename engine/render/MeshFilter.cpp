/*
 * Registers MeshFilter as a component type.
 */
#include "engine/render/MeshFilter.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

VR_REGISTER_COMPONENT(MeshFilter);

}  // namespace Engine
