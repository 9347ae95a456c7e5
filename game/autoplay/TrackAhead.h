#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine {
class SplinePath;
}

namespace Corvane::Game {

class Interactable;

// A track object the runner is coming to: how far ahead along the path, how far to the right of the
// path's middle, and what running into it is worth (positive to aim for, negative to stay away from).
struct Sight {
    float ahead = 0;
    float lateral = 0;
    float worth = 0;
};

// Reads the gates, pick-ups and obstacles ahead of the runner from their public state.
class TrackAhead {
public:
    static constexpr float kRange = 40;  // path units the bot looks ahead

    std::vector<Sight> Look(const Engine::SplinePath& path, float runnerDistance);
    static float WorthOf(const Interactable& object);

private:
    struct Place {
        float distance;
        float lateral;
    };
    const Engine::SplinePath* m_Path = nullptr;
    // Where each object stands on the path; track objects stay where the level put them.
    std::unordered_map<uint64_t, Place> m_Places;  // by handle, so a new object never reads an old one's place
};

}  // namespace Corvane::Game
