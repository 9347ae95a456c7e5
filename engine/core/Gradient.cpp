/*
 * Evaluates a gradient by running one key search twice, over the colour keys and over the alpha
 * keys, then joining both results. The keys must be in ascending time order: the search stops at
 * the first key at or past the time and does no sorting.
 */
#include "engine/core/Gradient.h"

namespace Engine {

namespace {
// Keys hold (time, value); `lerp` blends two values.
template <class Key, class Value, class Get, class Lerp>
Value Sample(const std::vector<Key>& keys, GradientMode mode, float time, Value none, Get get, Lerp lerp) {
    if (keys.empty()) return none;
    if (mode == GradientMode::Fixed) {
        for (const Key& k : keys)
            if (k.time >= time) return get(k);
        return get(keys.back());
    }
    if (time <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (time > b.time) continue;
        const float span = b.time - a.time;
        // With keys at 0.2 and 0.6, time 0.3 gives a share of 0.1 / 0.4 = 0.25.
        return lerp(get(a), get(b), span > 0 ? (time - a.time) / span : 1.0f);
    }
    return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float time) const {
    const Color rgb = Sample(
        colorKeys, mode, time, Color::White(), [](const GradientColorKey& k) { return k.color; },
        [](const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); });
    const float alpha = Sample(
        alphaKeys, mode, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float t) { return a + (b - a) * t; });
    // Opacity comes from the alpha keys alone; any alpha held in a colour key is dropped.
    return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace Engine
