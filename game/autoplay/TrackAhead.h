#pragma once
#include "engine/core/Ref.h"
#include "engine/spline/SplineSample.h"
#include "game/autoplay/TrackWorth.h"
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine {
class SplinePath;
}

namespace Corvane::Game {

class Interactable;
struct ShootData;

// A track object the runner is coming to: how far ahead along the path, how far to the right of the
// path's middle, and what running into it is worth (positive to aim for, negative to stay away from).
struct Sight {
    float ahead = 0;
    float lateral = 0;
    float worth = 0;
};

// Reads the gates, pick-ups and obstacles ahead of the runner from their public state. The level's
// objects are gathered from the scene now and then and kept in path order, so a look reads only those
// near the stretch ahead.
class TrackAhead {
public:
    static constexpr float kRange = 40;          // path units the bot looks ahead
    static constexpr double kGatherEvery = 2.0;  // seconds between gatherings, for objects that appear in play

    std::vector<Sight> Look(const Engine::SplinePath& path, float runnerDistance, const ShootData& shot, double now);

private:
    struct Known {
        Engine::Ref<Interactable> object;
        TrackKind kind;
        // The path beside the object where it was first seen; a moving object is measured from there.
        Engine::SplineSample beside;
    };
    void Gather(const Engine::SplinePath& path);
    const Known& Remembered(Interactable& object, const Engine::SplinePath& path);

    uint64_t m_Path = 0;  // the handle of the path the places are measured on
    double m_GatheredAt = 0;
    std::vector<Known> m_Known;  // by distance along the path
    // By handle, so a new object never reads an old one's entry.
    std::unordered_map<uint64_t, Known> m_Seen;
};

}  // namespace Corvane::Game
