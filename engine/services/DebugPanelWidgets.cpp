/*
 * Builds the panel's widgets for the current ImGui frame, from window to category header to row. A
 * row fetches its value from the page, lets the widget matching the value's type edit that copy,
 * and hands it back only when the widget reports a change. It must run between ImGui's new frame
 * and its render call.
 */
#include "engine/services/DebugPanelWidgets.h"
#include "engine/core/Reflect.h"
#include "engine/services/DebugPanel.h"
#include <imgui.h>
#include <imgui_stdlib.h>

namespace Engine {

namespace {
// ImGui gets numbers through untyped pointers, so this tag must match T exactly. Types not named
// here fall through to double.
template <class T>
constexpr ImGuiDataType DataType() {
    if constexpr (std::is_same_v<T, int32_t>) return ImGuiDataType_S32;
    if constexpr (std::is_same_v<T, int64_t>) return ImGuiDataType_S64;
    if constexpr (std::is_same_v<T, float>) return ImGuiDataType_Float;
    return ImGuiDataType_Double;
}

template <class T>
constexpr const char* Format() {
    if constexpr (std::is_floating_point_v<T>) return "%.3f";
    if constexpr (std::is_same_v<T, int64_t>) return "%lld";
    return "%d";
}

// A ranged number slides between its bounds; any other one is typed, with - and + when it has a step.
template <class T>
bool EditNumber(const char* label, const DebugOption& option, T& v) {
    if (option.hasRange()) {
        // Bounds and step are converted to T because ImGui reads them as the same type as the
        // value. For an integer, a range of 0 to 9.7 becomes 0 to 9.
        const T low = static_cast<T>(option.min), high = static_cast<T>(option.max);
        return ImGui::SliderScalar(label, DataType<T>(), &v, &low, &high, Format<T>());
    }
    const T step = static_cast<T>(option.step);
    // A null step is what leaves out the - and + buttons.
    return ImGui::InputScalar(label, DataType<T>(), &v, option.step != 0 ? &step : nullptr, nullptr, Format<T>());
}

// A vector's drag speed: its step, or a hundredth per pixel.
float StepOf(const DebugOption& option) { return option.step != 0 ? static_cast<float>(option.step) : 0.01f; }

// Changes only the value passed in; the caller stores it. A value without a name shows as "?"
// until an entry is picked, and picking the current entry again also counts as a change.
bool EditEnum(const char* label, DebugEnum& v) {
    bool changed = false;
    const char* shown = v.info->NameOf(v.value);
    if (ImGui::BeginCombo(label, shown ? shown : "?")) {
        for (const auto& [name, value] : v.info->values) {
            if (ImGui::Selectable(name, value == v.value)) {
                v.value = value;
                changed = true;
            }
        }
        // ImGui wants this call only when BeginCombo returned true.
        ImGui::EndCombo();
    }
    return changed;
}

// The type held in the variant picks the widget, which edits it in place. True means it changed in
// this frame. Types without a branch of their own end up in the number editor.
bool EditValue(const char* label, const DebugOption& option, DebugValue& value) {
    return std::visit(
        [&](auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                return ImGui::Checkbox(label, &v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return ImGui::InputText(label, &v);
            } else if constexpr (std::is_same_v<T, Vec2>) {
                // ImGui takes the address of the first component and reads on from there, so the
                // components must be adjacent floats; the same goes for the larger vectors and the
                // colour.
                return ImGui::DragFloat2(label, &v.x, StepOf(option));
            } else if constexpr (std::is_same_v<T, Vec3>) {
                return ImGui::DragFloat3(label, &v.x, StepOf(option));
            } else if constexpr (std::is_same_v<T, Vec4>) {
                return ImGui::DragFloat4(label, &v.x, StepOf(option));
            } else if constexpr (std::is_same_v<T, Color>) {
                return ImGui::ColorEdit4(label, &v.r);
            } else if constexpr (std::is_same_v<T, DebugEnum>) {
                return EditEnum(label, v);
            } else {
                return EditNumber(label, option, v);
            }
        },
        value);
}

void DrawRow(const DebugRow& row) {
    const DebugOption& option = *row.option;
    // Page id and option name together identify the widget, so two pages with an option of the
    // same name and label don't share state. Each push needs its pop below.
    ImGui::PushID(row.page->id());
    ImGui::PushID(option.name.c_str());
    const char* label = option.shownLabel().c_str();
    if (option.kind == DebugOption::Kind::Button) {
        if (ImGui::Button(label)) row.page->Press(option.name);
    } else if (auto value = row.page->Get(option.name)) {
        if (EditValue(label, option, *value)) row.page->Set(option.name, std::move(*value));
    }
    ImGui::PopID();
    ImGui::PopID();
}
}  // namespace

bool DrawDebugPanelWindow(const std::vector<DebugCategory>& categories) {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // Position and size apply only on the window's first use, so later moves by the user hold. A
    // 1000 by 800 display gives a 900 by 480 window at 50, 40.
    ImGui::SetNextWindowPos(ImVec2(display.x * 0.05f, display.y * 0.05f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(display.x * 0.9f, display.y * 0.6f), ImGuiCond_FirstUseEver);
    bool open = true;
    if (ImGui::Begin("Debug Options", &open)) {
        for (const DebugCategory& category : categories) {
            if (!ImGui::CollapsingHeader(category.name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
            for (const DebugRow& row : category.rows) DrawRow(row);
        }
    }
    // Needed even when Begin returned false for a collapsed window.
    ImGui::End();
    return open;
}

}  // namespace Engine
