/*
 * Splits a box into equal cells by trying the ways to write the count as a product of three whole
 * numbers, then lists the cells from the low corner, x fastest.
 */
#include "engine/effects/BoxShards.h"
#include <algorithm>

namespace Engine {

namespace {

struct Grid {
    int x = 1, y = 1, z = 1;
};

Grid BestGrid(int count, Vec3 size) {
    Grid best;
    float bestCell = -1;
    for (int x = 1; x <= count; ++x) {
        if (count % x) continue;
        for (int y = 1; y <= count / x; ++y) {
            if ((count / x) % y) continue;
            const int z = count / x / y;
            const float cell = std::max({size.x / static_cast<float>(x), size.y / static_cast<float>(y),
                                         size.z / static_cast<float>(z)});
            // The smallest longest edge wins: 8 cells of a 4 x 2 x 1 box give a 4 x 2 x 1 grid
            // with edge 1, against 2 for 2 x 2 x 2. A near tie keeps the grid found first.
            if (bestCell < 0 || cell < bestCell - 1e-6f) {
                bestCell = cell;
                best = {x, y, z};
            }
        }
    }
    return best;
}

}  // namespace

std::vector<Bounds> CutBox(const Bounds& box, int count) {
    const Vec3 size = box.extents * 2.0f;
    const Grid g = BestGrid(std::max(count, 1), size);
    const Vec3 cell = size / Vec3(static_cast<float>(g.x), static_cast<float>(g.y), static_cast<float>(g.z));
    const Vec3 corner = box.center - box.extents;
    std::vector<Bounds> cells;
    cells.reserve(static_cast<size_t>(g.x * g.y * g.z));
    for (int k = 0; k < g.z; ++k)
        for (int j = 0; j < g.y; ++j)
            for (int i = 0; i < g.x; ++i)
                cells.push_back({corner + cell * (Vec3(static_cast<float>(i), static_cast<float>(j), static_cast<float>(k)) + 0.5f),
                                 cell * 0.5f});
    return cells;
}

}  // namespace Engine
