/*
 * Converts single field values between engine types and JSON. A Read overload checks the JSON kind
 * and stores the value, or puts a message in `error` and returns false; a Write overload builds
 * the matching JSON. Vectors, colours, rotations and curve keys go through Components, which fills
 * float slots by member name or array position. Curves and gradients use ReadKeyList, which hands
 * each element to a key reader and then sorts by time. A member absent from an object leaves its
 * slot untouched, so the value held beforehand acts as the default.
 */
#include "engine/content/JsonValues.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Engine::Content::Values {

namespace {
const char* KindOf(const json& j) { return j.type_name(); }

// Returns false so a caller can set the message and fail in one return statement. Only the JSON
// type is named, so an array of the wrong length is reported as "found array".
bool Expected(const json& j, const char* what, std::string& error) {
    error = std::string("expected ") + what + ", found " + KindOf(j);
    return false;
}

// Takes integers as well as floats and leaves `out` alone on anything else; the message is left to
// the caller.
bool Number(const json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}

// Reads the named members present in an object, or exactly `count` numbers of an array.
bool Components(const json& j, const char* const* names, float* const* slots, size_t count, const char* what,
                std::string& error) {
    // An array must match in length: with a count of 3, [1, 2] fails before a slot is written,
    // while [1, "a", 3] fails after the first one was.
    if (j.is_array()) {
        if (j.size() != count) return Expected(j, what, error);
        for (size_t i = 0; i < count; ++i)
            if (!Number(j[i], *slots[i])) return Expected(j, what, error);
        return true;
    }
    if (!j.is_object()) return Expected(j, what, error);
    for (size_t i = 0; i < count; ++i) {
        // A missing member is no error: {"y": 5} read into (1, 2, 3) gives (1, 5, 3), and an empty
        // object changes nothing.
        auto it = j.find(names[i]);
        if (it != j.end() && !Number(*it, *slots[i])) return Expected(j, what, error);
    }
    return true;
}

// Shared by the two-, three- and four-component reads, which use the first `count` names.
constexpr const char* kXyzw[] = {"x", "y", "z", "w"};
constexpr const char* kRgba[] = {"r", "g", "b", "a"};
// The index of a name is cast to WrapMode, so the order here must follow the enum's values.
constexpr const char* kWrapNames[] = {"Clamp", "Loop", "PingPong"};

bool ReadWrap(const json& j, WrapMode& out, std::string& error) {
    if (j.is_number_integer()) {
        const int64_t v = j.get<int64_t>();
        // Checked before the cast, so -1 or 3 is an error and not an enum value without a name. A
        // float such as 1.0 is not of integer kind and ends at the last error.
        if (v < 0 || v > 2) return Expected(j, "a wrap mode 0, 1 or 2", error);
        out = static_cast<WrapMode>(v);
        return true;
    }
    if (j.is_string()) {
        for (int i = 0; i < 3; ++i)
            if (j.get_ref<const std::string&>() == kWrapNames[i]) {
                out = static_cast<WrapMode>(i);
                return true;
            }
    }
    return Expected(j, "a wrap mode (Clamp, Loop, PingPong or 0..2)", error);
}

bool ReadKey(const json& j, Keyframe& key, std::string& error) {
    // Components would also take four bare numbers; this check limits a key to the object form.
    if (!j.is_object()) return Expected(j, "a key {time, value, inSlope, outSlope}", error);
    const char* names[] = {"time", "value", "inSlope", "outSlope"};
    float* slots[] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
    return Components(j, names, slots, 4, "a key {time, value, inSlope, outSlope}", error);
}

// Replaces the whole list when `member` is present and keeps it when absent; an empty array
// empties it. A bad key ends the read with `out` already resized and not yet sorted. Keys with
// equal times stay in file order, because the sort is stable.
template <class T>
bool ReadKeyList(const json& j, const char* member, std::vector<T>& out, std::string& error,
                 bool (*readKey)(const json&, T&, std::string&)) {
    auto it = j.find(member);
    if (it == j.end()) return true;
    if (!it->is_array()) return Expected(*it, "a list of keys", error);
    // Each element starts from T{}, so a member missing from a key gets the type's default and not
    // the value of the key that was at that index.
    out.assign(it->size(), T{});
    for (size_t i = 0; i < it->size(); ++i)
        if (!readKey((*it)[i], out[i], error)) return false;
    // Evaluation walks keys in time order; hand-written files need not be.
    std::stable_sort(out.begin(), out.end(), [](const T& a, const T& b) { return a.time < b.time; });
    return true;
}

bool ReadColorKey(const json& j, GradientColorKey& key, std::string& error) {
    if (!j.is_object()) return Expected(j, "a colour key {color, time}", error);
    // The colour may take any form its own Read accepts, and a failure there keeps that overload's
    // message.
    if (auto c = j.find("color"); c != j.end() && !Read(*c, key.color, error)) return false;
    if (auto t = j.find("time"); t != j.end() && !Number(*t, key.time)) return Expected(*t, "a time", error);
    return true;
}

bool ReadAlphaKey(const json& j, GradientAlphaKey& key, std::string& error) {
    if (!j.is_object()) return Expected(j, "an alpha key {alpha, time}", error);
    if (auto a = j.find("alpha"); a != j.end() && !Number(*a, key.alpha)) return Expected(*a, "an alpha", error);
    if (auto t = j.find("time"); t != j.end() && !Number(*t, key.time)) return Expected(*t, "a time", error);
    return true;
}
}  // namespace

bool Read(const json& j, bool& out, std::string& error) {
    if (!j.is_boolean()) return Expected(j, "true or false", error);
    out = j.get<bool>();
    return true;
}

bool Read(const json& j, int64_t& out, std::string& error) {
    // Integers above 2^63 - 1 are held as unsigned and would turn negative in the conversion
    // below, so 9223372036854775808 is refused first.
    if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        return Expected(j, "a 64-bit integer", error);
    if (j.is_number_float()) {
        // Other writers put whole numbers as 20.0; they are still the integer 20.
        const double v = j.get<double>();
        constexpr double kLimit = 9223372036854775808.0;  // 2^63
        if (v != std::floor(v)) return Expected(j, "an integer", error);
        // Casting a double outside the range is undefined, so this must precede the cast. The
        // bounds differ because -2^63 fits in an int64_t and 2^63 does not.
        if (v < -kLimit || v >= kLimit) return Expected(j, "a 64-bit integer", error);
        out = static_cast<int64_t>(v);
        return true;
    }
    if (!j.is_number_integer()) return Expected(j, "an integer", error);
    out = j.get<int64_t>();
    return true;
}

// Goes through the 64-bit read, so 20.0 is accepted here too. 2147483648 passes there and fails
// the narrower range test, with `out` still unchanged.
bool Read(const json& j, int32_t& out, std::string& error) {
    int64_t wide = 0;
    if (!Read(j, wide, error)) return false;
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
        return Expected(j, "a 32-bit integer", error);
    out = static_cast<int32_t>(wide);
    return true;
}

bool Read(const json& j, float& out, std::string& error) { return Number(j, out) || Expected(j, "a number", error); }

bool Read(const json& j, double& out, std::string& error) {
    if (!j.is_number()) return Expected(j, "a number", error);
    out = j.get<double>();
    return true;
}

bool Read(const json& j, std::string& out, std::string& error) {
    if (!j.is_string()) return Expected(j, "a string", error);
    out = j.get<std::string>();
    return true;
}

bool Read(const json& j, Vec2& out, std::string& error) {
    float* slots[] = {&out.x, &out.y};
    return Components(j, kXyzw, slots, 2, "a vector {x, y} or [x, y]", error);
}

bool Read(const json& j, Vec3& out, std::string& error) {
    float* slots[] = {&out.x, &out.y, &out.z};
    return Components(j, kXyzw, slots, 3, "a vector {x, y, z} or [x, y, z]", error);
}

bool Read(const json& j, Vec4& out, std::string& error) {
    float* slots[] = {&out.x, &out.y, &out.z, &out.w};
    return Components(j, kXyzw, slots, 4, "a vector {x, y, z, w} or [x, y, z, w]", error);
}

bool Read(const json& j, Quat& out, std::string& error) {
    // The array length decides the meaning: three numbers are Euler degrees and are converted,
    // while four numbers or an object are raw components, stored without normalising. This has to
    // come first, since Components would refuse three numbers where it expects four.
    if (j.is_array() && j.size() == 3) {
        Vec3 degrees{};
        if (!Read(j, degrees, error)) return false;
        out = QuatFromEuler(degrees);
        return true;
    }
    float* slots[] = {&out.x, &out.y, &out.z, &out.w};
    return Components(j, kXyzw, slots, 4, "a rotation {x, y, z, w} or Euler degrees [x, y, z]", error);
}

bool Read(const json& j, Color& out, std::string& error) {
    const char* what = "a colour {r, g, b, a} or [r, g, b(, a)]";
    float* slots[] = {&out.r, &out.g, &out.b, &out.a};
    // Passing three slots leaves the alpha in `out` as it was, so [1, 0, 0] read into an opaque
    // colour stays opaque. An object without "a" behaves the same way.
    if (j.is_array() && j.size() == 3) return Components(j, kRgba, slots, 3, what, error);
    return Components(j, kRgba, slots, 4, what, error);
}

bool Read(const json& j, LayerMask& out, std::string& error) {
    int64_t v = 0;
    // The value is fetched inside the condition, once the kind is known to be integer. All 32 bits
    // may be set, so 4294967295 is accepted; unlike the plain integer reads, this one refuses
    // 20.0.
    if (!j.is_number_integer() || (v = j.get<int64_t>()) < 0 || v > 0xFFFFFFFFll)
        return Expected(j, "a layer mask (an integer)", error);
    out.value = static_cast<uint32_t>(v);
    return true;
}

bool Read(const json& j, AnimationCurve& out, std::string& error) {
    if (!j.is_object()) return Expected(j, "a curve {m_Curve, m_PreInfinity, m_PostInfinity}", error);
    // The members are optional and read in turn, so a bad wrap mode fails after the keys have been
    // replaced.
    if (!ReadKeyList<Keyframe>(j, "m_Curve", out.keys, error, ReadKey)) return false;
    if (auto pre = j.find("m_PreInfinity"); pre != j.end() && !ReadWrap(*pre, out.preWrapMode, error)) return false;
    if (auto post = j.find("m_PostInfinity"); post != j.end() && !ReadWrap(*post, out.postWrapMode, error))
        return false;
    return true;
}

bool Read(const json& j, Gradient& out, std::string& error) {
    if (!j.is_object()) return Expected(j, "a gradient {colorKeys, alphaKeys, mode}", error);
    if (!ReadKeyList<GradientColorKey>(j, "colorKeys", out.colorKeys, error, ReadColorKey)) return false;
    if (!ReadKeyList<GradientAlphaKey>(j, "alphaKeys", out.alphaKeys, error, ReadAlphaKey)) return false;
    auto mode = j.find("mode");
    if (mode == j.end()) return true;
    // Comparing against the JSON value needs no kind check, as a value of another kind is just
    // unequal. Numbers compare by value, so 0.0 counts as 0.
    if (*mode == 0 || *mode == "Blend") out.mode = GradientMode::Blend;
    else if (*mode == 1 || *mode == "Fixed") out.mode = GradientMode::Fixed;
    else return Expected(*mode, "a gradient mode (Blend, Fixed, 0 or 1)", error);
    return true;
}

bool Read(const json& j, TemplateRef& out, std::string& error) {
    if (j.is_null()) {
        out.name.clear();
        return true;
    }
    if (!j.is_string()) return Expected(j, "a template name", error);
    out.name = j.get<std::string>();
    return true;
}

ordered_json Write(bool v) { return v; }
ordered_json Write(int32_t v) { return v; }
ordered_json Write(int64_t v) { return v; }

ordered_json Write(float v) {
    // Widening 0.1f gives 0.10000000149011612; the float's own shortest form reads back exactly.
    char text[32];
    // The shortest form of a float is well under 32 characters, which leaves room for the
    // terminator that to_chars does not add and strtod needs.
    auto result = std::to_chars(text, text + sizeof text, v);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

ordered_json Write(double v) { return v; }
ordered_json Write(const std::string& v) { return v; }
// ordered_json keeps insertion order, so members appear in the text as listed here. The names must
// match those in kXyzw and kRgba for the value to read back.
ordered_json Write(Vec2 v) { return {{"x", Write(v.x)}, {"y", Write(v.y)}}; }
ordered_json Write(Vec3 v) { return {{"x", Write(v.x)}, {"y", Write(v.y)}, {"z", Write(v.z)}}; }
ordered_json Write(Vec4 v) { return {{"x", Write(v.x)}, {"y", Write(v.y)}, {"z", Write(v.z)}, {"w", Write(v.w)}}; }
ordered_json Write(Quat v) { return {{"x", Write(v.x)}, {"y", Write(v.y)}, {"z", Write(v.z)}, {"w", Write(v.w)}}; }
ordered_json Write(Color v) { return {{"r", Write(v.r)}, {"g", Write(v.g)}, {"b", Write(v.b)}, {"a", Write(v.a)}}; }
ordered_json Write(LayerMask v) { return v.value; }

ordered_json Write(const AnimationCurve& v) {
    // Made an array explicitly, because an untouched ordered_json is null, which ReadKeyList
    // refuses. A curve without keys is written as [], and reading that clears the target's keys.
    ordered_json keys = ordered_json::array();
    for (const Keyframe& k : v.keys)
        keys.push_back({{"time", Write(k.time)},
                        {"value", Write(k.value)},
                        {"inSlope", Write(k.inTangent)},
                        {"outSlope", Write(k.outTangent)}});
    // Wrap modes are written as numbers, one of the two forms ReadWrap takes.
    return {{"m_Curve", std::move(keys)},
            {"m_PreInfinity", static_cast<int>(v.preWrapMode)},
            {"m_PostInfinity", static_cast<int>(v.postWrapMode)}};
}

ordered_json Write(const Gradient& v) {
    ordered_json colors = ordered_json::array();
    for (const auto& k : v.colorKeys) colors.push_back({{"color", Write(k.color)}, {"time", Write(k.time)}});
    ordered_json alphas = ordered_json::array();
    for (const auto& k : v.alphaKeys) alphas.push_back({{"alpha", Write(k.alpha)}, {"time", Write(k.time)}});
    return {{"colorKeys", std::move(colors)}, {"alphaKeys", std::move(alphas)}, {"mode", static_cast<int>(v.mode)}};
}

// An empty name is written as "" and not as null; the read turns both into an empty name.
ordered_json Write(const TemplateRef& v) { return v.name; }

}  // namespace Engine::Content::Values
