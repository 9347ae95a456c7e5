#pragma once
#include "engine/render/Mesh.h"
#include <vector>

namespace Engine {

// Cuts a box into `count` equal cells on a grid whose cells are as close to cubes as `count` allows
// (8 makes 2 x 2 x 2; a prime count makes one row along the longest side). At least one cell.
std::vector<Bounds> CutBox(const Bounds& box, int count);

}  // namespace Engine
