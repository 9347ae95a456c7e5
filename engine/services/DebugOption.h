#pragma once
#include "engine/core/Math.h"
#include <cstdint>
#include <string>
#include <variant>

namespace Engine {

struct EnumInfo;

// An enumeration's value with the names it may take.
struct DebugEnum {
    int64_t value = 0;
    const EnumInfo* info = nullptr;
    bool operator==(const DebugEnum& other) const { return value == other.value; }
};

// A value the debug panel edits: the field kinds it has a widget for.
using DebugValue = std::variant<bool, int32_t, int64_t, float, double, std::string, Vec2, Vec3, Vec4, Color, DebugEnum>;

// One row of an options object in the debug panel: a reflected field of the object, or a method its
// type registered (a button). Built in a chain: DebugOption::Property("m_Speed", "Tuning").Step(0.5).
struct DebugOption {
    enum class Kind { Property, Button };

    Kind kind = Kind::Property;
    std::string name;      // the field, or the registered method
    std::string category;  // rows of one category are shown together
    std::string label;     // the text shown; the name when empty
    double step = 0;       // the step of a number's - and + buttons; none when 0
    double min = 0;        // a number's range, when min < max
    double max = 0;

    static DebugOption Property(std::string field, std::string category) {
        DebugOption option;
        option.name = std::move(field);
        option.category = std::move(category);
        return option;
    }
    static DebugOption Button(std::string method, std::string category) {
        DebugOption option;
        option.kind = Kind::Button;
        option.name = std::move(method);
        option.category = std::move(category);
        return option;
    }
    DebugOption& Label(std::string text) {
        label = std::move(text);
        return *this;
    }
    DebugOption& Step(double by) {
        step = by;
        return *this;
    }
    DebugOption& Range(double low, double high) {
        min = low;
        max = high;
        return *this;
    }

    bool hasRange() const { return min < max; }
    const std::string& shownLabel() const { return label.empty() ? name : label; }
};

}  // namespace Engine
