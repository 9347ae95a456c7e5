/*
 * Lays out a level along +z: the path's control points, and the spots its object groups stand on.
 * Both steps draw from Engine::Random and keep no state of their own. The number and order of
 * draws therefore decide what a seed gives, so an added or moved draw changes existing levels.
 */
#include "tools/levelgen/TrackLayout.h"
#include "engine/core/Random.h"
#include "game/level/RunnerDifficultyData.h"
#include "game/level/RunnerGenerator.h"
#include <cmath>

namespace LevelGen {

using Corvane::RunnerGenerator::RunnerDifficultyData;
using Corvane::RunnerGenerator::RunnerGenerator;

std::vector<Engine::SplineControlPoint> PathPoints(const RunnerGenerator& generator) {
    const int spacing = std::max(1, generator.m_ControlPointDistance);
    // Rounded up, so the last point lies at or past the level's end: length 95 with spacing 10
    // gives 10 steps, 11 points and a last z of 100.
    const int count = std::max(1, static_cast<int>(std::ceil(static_cast<float>(generator.m_LevelLength) / spacing)));
    std::vector<Engine::SplineControlPoint> points;
    for (int i = 0; i <= count; ++i) {
        Engine::Vec3 at{0, 0, static_cast<float>(i * spacing)};
        if (i >= generator.m_CurveStartCP && i <= generator.m_CurveEndCP) {
            at.x = Engine::Random::Range(generator.m_CurveMinLimits.x, generator.m_CurveMaxLimits.x);
            at.y = Engine::Random::Range(generator.m_CurveMinLimits.y, generator.m_CurveMaxLimits.y);
        }
        points.push_back({at, {0, 1, 0}});
    }
    return points;
}

namespace {
int SpotsWithin(Engine::Vec2 range) {
    const int low = static_cast<int>(range.x), high = static_cast<int>(range.y);
    // An empty or reversed range gives its low end without using up a draw.
    return high <= low ? low : Engine::Random::Range(low, high + 1);
}
}  // namespace

std::vector<GroupPlacement> PlaceGroups(const RunnerGenerator& generator, const RunnerDifficultyData& difficulty,
                                        size_t groupCount) {
    std::vector<GroupPlacement> placed;
    const int last = std::min(generator.m_ObjectSpawnEndSpot, generator.m_TotalObjectSpot - 1);
    int spot = generator.m_ObjectSpawnStartSpot;
    for (size_t group = 0; group < groupCount; ++group) {
        spot += placed.empty() ? 0 : SpotsWithin(difficulty.m_SpaceBefore);
        // Spots only grow, so once one group is past the end, the rest of the list is dropped too.
        if (spot > last) break;
        placed.push_back({group, spot});
        // The 1 is the group's own spot: from spot 4, with 2 empty after it and 1 before the next,
        // that one lands on 8.
        spot += 1 + SpotsWithin(difficulty.m_SpaceAfter);
    }
    return placed;
}

}  // namespace LevelGen
