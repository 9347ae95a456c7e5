/*
 * Works out which clip events a playback step passes, and in what order.
 */
#include "engine/anim/EventCrossings.h"
#include "engine/anim/AnimationClip.h"
#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// With e 0.1, length 0.25 and a step from 0.2 to 0.7, k starts at 1 and gives 0.35 and 0.6.
void LoopingCrossings(double e, double length, double lo, double hi, bool forwards, size_t index,
                      std::vector<EventCrossing>& out) {
    // Forwards: lo <= e + kL < hi. Backwards: lo < e + kL <= hi.
    double k = forwards ? std::ceil((lo - e) / length) : std::floor((lo - e) / length) + 1;
    for (double t = e + k * length; forwards ? t < hi : t <= hi; t = e + (++k) * length) out.push_back({t, index});
}

// An event at the very end fires once: playback then rests there, and the next step has from equal
// to to.
bool OnceCrossed(double e, double length, double from, double to) {
    if (to > from) return e >= from && (e < to || (to >= length && e <= length));
    return e <= from && (e > to || (to <= 0 && e >= 0));
}
}  // namespace

void CollectCrossings(const AnimationClip& clip, double from, double to, std::vector<EventCrossing>& out) {
    out.clear();
    if (from == to) return;
    const bool forwards = to > from;
    const double lo = std::min(from, to), hi = std::max(from, to);
    for (size_t i = 0; i < clip.events.size(); ++i) {
        const double e = clip.events[i].time;
        if (clip.loop) LoopingCrossings(e, clip.length, lo, hi, forwards, i, out);
        else if (OnceCrossed(e, clip.length, from, to)) out.push_back({e, i});
    }
    // Stable, so events sharing a time keep the clip's order in both directions.
    std::stable_sort(out.begin(), out.end(), [forwards](const EventCrossing& a, const EventCrossing& b) {
        return forwards ? a.time < b.time : a.time > b.time;
    });
}

}  // namespace Engine
