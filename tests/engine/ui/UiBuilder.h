/*
 * Builds small UI scenes in code, feeds them scripted input and gives access to what they draw. A
 * test usually makes a canvas, hangs rects below it, adds input with Play, steps the Harness and
 * then reads the results.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputScript.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/harness/Harness.h"
#include <memory>
#include <string>

namespace Test {

inline Engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->AddComponent<Engine::RectTransform>();
    go->AddComponent<Engine::Canvas>()->SetSortingOrder(sortingOrder);
    go->AddComponent<Engine::CanvasScaler>();
    return go;
}

struct RectSpec {
    Engine::Vec2 anchorMin{0.5f, 0.5f};
    Engine::Vec2 anchorMax{0.5f, 0.5f};
    Engine::Vec2 anchoredPosition{0, 0};
    Engine::Vec2 sizeDelta{100, 100};
    Engine::Vec2 pivot{0.5f, 0.5f};
};

// The parent must not be null, as its transform is used at once. With the default spec the rect is
// 100 x 100 in the middle of its parent.
inline Engine::GameObject* MakeRect(Engine::GameObject* parent, const std::string& name, const RectSpec& spec = {}) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    auto* rt = go->AddComponent<Engine::RectTransform>();
    rt->SetAnchorMin(spec.anchorMin);
    rt->SetAnchorMax(spec.anchorMax);
    rt->SetAnchoredPosition(spec.anchoredPosition);
    rt->SetSizeDelta(spec.sizeDelta);
    rt->SetPivot(spec.pivot);
    return go;
}

// A rect of `size` centred on a point of the 1080 x 1920 reference canvas (y down, as scripts give it).
inline Engine::GameObject* MakeRectAt(Engine::GameObject* parent, const std::string& name, Engine::Vec2 centre,
                                      Engine::Vec2 size) {
    // Anchored to the parent's top-left corner, from which y counts upwards, so a script point
    // (540, 1500) becomes the anchored position (540, -1500).
    return MakeRect(parent, name, {{0, 1}, {0, 1}, {centre.x, -centre.y}, size, {0.5f, 0.5f}});
}

// The script is the JSON text itself; test.json is just the name handed to the parser with it. The
// runtime takes ownership of the input module.
inline void Play(Harness& h, const std::string& script) {
    h.runtime().AddModule(std::make_unique<Engine::ScriptedInput>(Engine::ParseInputScript(script, "test.json")));
}

// Refers to the frame recorded last, so step first. The harness must have a RenderModule, as the
// pointer is used unchecked.
inline const Engine::OverlayList& Overlay(Harness& h) {
    return h.runtime().GetModule<Engine::Render::RenderModule>()->recordedFrame().overlay;
}

}  // namespace Test
