#pragma once
#include <cstddef>
#include <vector>

namespace Engine {

class AnimationClip;

struct EventCrossing {
    double time;  // playback time of the crossing, unwrapped
    size_t event;  // index into the clip's events
};

// Every crossing of an event time while playback moves from `from` to `to` (clip seconds, unwrapped for
// looping clips, within the length otherwise), in playback order. Forwards a crossing counts in
// [from, to), backwards in (to, from]; a clip's last instant counts when playback stops on it.
void CollectCrossings(const AnimationClip& clip, double from, double to, std::vector<EventCrossing>& out);

}  // namespace Engine
