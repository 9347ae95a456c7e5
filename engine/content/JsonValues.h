#pragma once
#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// Conversions between field values and the engine's JSON form. Each Read returns false with the
// reason in `error` and leaves `out` partly written; callers read into a copy.
namespace Engine::Content::Values {

using nlohmann::json;
using nlohmann::ordered_json;

bool Read(const json& j, bool& out, std::string& error);
bool Read(const json& j, int32_t& out, std::string& error);
bool Read(const json& j, int64_t& out, std::string& error);
bool Read(const json& j, float& out, std::string& error);
bool Read(const json& j, double& out, std::string& error);
bool Read(const json& j, std::string& out, std::string& error);
// Vectors and colours also take arrays, [x, y, z] and [r, g, b(, a)], for hand-written files.
bool Read(const json& j, Vec2& out, std::string& error);
bool Read(const json& j, Vec3& out, std::string& error);
bool Read(const json& j, Vec4& out, std::string& error);
// {"x","y","z","w"}, or [x, y, z] as Euler degrees (as in scene files), or [x, y, z, w].
bool Read(const json& j, Quat& out, std::string& error);
bool Read(const json& j, Color& out, std::string& error);
bool Read(const json& j, LayerMask& out, std::string& error);
bool Read(const json& j, AnimationCurve& out, std::string& error);
bool Read(const json& j, Gradient& out, std::string& error);
// The template's name; null or "" for none. Whether it exists is the caller's check.
bool Read(const json& j, TemplateRef& out, std::string& error);

ordered_json Write(bool v);
ordered_json Write(int32_t v);
ordered_json Write(int64_t v);
// The shortest decimal that reads back as the same float: 0.1f is written 0.1, 60.0f as 60.0.
ordered_json Write(float v);
ordered_json Write(double v);
ordered_json Write(const std::string& v);
ordered_json Write(Vec2 v);
ordered_json Write(Vec3 v);
ordered_json Write(Vec4 v);
ordered_json Write(Quat v);
ordered_json Write(Color v);
ordered_json Write(LayerMask v);
ordered_json Write(const AnimationCurve& v);
ordered_json Write(const Gradient& v);
ordered_json Write(const TemplateRef& v);

}  // namespace Engine::Content::Values
