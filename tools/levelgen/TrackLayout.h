#pragma once
#include "engine/core/Math.h"
#include "engine/spline/SplinePath.h"
#include <vector>

namespace Corvane::RunnerGenerator {
class RunnerDifficultyData;
class RunnerGenerator;
}  // namespace Corvane::RunnerGenerator

namespace LevelGen {

// The path: a control point every m_ControlPointDistance up to m_LevelLength along +z, those from
// m_CurveStartCP to m_CurveEndCP pushed sideways and up by seeded amounts within the curve limits.
std::vector<Engine::SplineControlPoint> PathPoints(const Corvane::RunnerGenerator::RunnerGenerator& generator);

struct GroupPlacement {
    size_t group;  // index into the group list
    int spot;
};

// The groups of the list in order, on the spots from the first to the last spawn spot: before each a
// seeded number of empty spots within m_SpaceBefore, after each within m_SpaceAfter (both in spots).
std::vector<GroupPlacement> PlaceGroups(const Corvane::RunnerGenerator::RunnerGenerator& generator,
                                        const Corvane::RunnerGenerator::RunnerDifficultyData& difficulty,
                                        size_t groupCount);

}  // namespace LevelGen
