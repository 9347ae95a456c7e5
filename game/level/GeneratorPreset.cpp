/*
 * Binds the layout values of an ending ground to field names for the reflector;
 * RunnerEndingGenerator reads them when it builds platforms and obstacle rows.
 */
#include "game/level/GeneratorPreset.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::Game {

VR_REGISTER_ASSET(GeneratorPreset);

void BaseEndingObject::Reflect(Engine::Reflector& r) {
    r.Field("ObjectTemplate", ObjectTemplate);
    r.Field("ObjectPerRow", ObjectPerRow);
    r.Field("DistanceBetweenObjects", DistanceBetweenObjects);
    r.Field("PositionOffset", PositionOffset);
    r.Field("Frequency", Frequency);
    r.Field("RowDistance", RowDistance);
}

void GeneratorPreset::Reflect(Engine::Reflector& r) {
    // Order matters: the generator takes the first kind whose Frequency divides the row index, and
    // the last entry serves row 0 and rows nothing else matches.
    r.Field("EndingObjects", EndingObjects);
    r.Field("HighScoreObject", HighScoreObject);
    r.Field("PlatformObject", PlatformObject);
    r.Field("ColorGradient", ColorGradient);
    // Platforms take only z from this point; obstacle rows use its y and z, and its x for their
    // first obstacle.
    r.Field("EndingStartingPoint", EndingStartingPoint);
    r.Field("ObjectRowCount", ObjectRowCount);
    r.Field("DistanceBetweenPlatforms", DistanceBetweenPlatforms);
    r.Field("m_StartHealth", m_StartHealth);
    r.Field("m_AddHealthPerRow", m_AddHealthPerRow);
    r.Field("m_ApplyRandomHealthInARow", m_ApplyRandomHealthInARow);
    r.Field("m_MinHealthRange", m_MinHealthRange);
    r.Field("m_MaxHealthRange", m_MaxHealthRange);
}

}  // namespace Corvane::Game
