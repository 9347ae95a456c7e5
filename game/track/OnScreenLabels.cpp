/*
 * Slides a group of labels along the camera's right axis to keep its text inside the screen's side
 * margins. Awake records the rest position and collects the child labels. Each late update goes
 * back to rest, measures the visible text in world units, converts that span to pixels and shifts
 * the group by the overlap.
 */
#include "game/track/OnScreenLabels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextLayout.h"
#include <algorithm>
#include <limits>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(OnScreenLabels);

void OnScreenLabels::Reflect(Engine::Reflector& r) { r.Field("m_Margin", m_Margin); }

void OnScreenLabels::Awake() {
    m_Rest = transform()->localPosition();
    for (Engine::TextLabel* label : gameObject()->GetComponentsInChildren<Engine::TextLabel>(true))
        m_Labels.push_back({label, {}, 0});
}

void OnScreenLabels::LateUpdate() {
    // Starting from rest keeps shifts from adding up over frames and lets the group return once
    // there is room.
    transform()->SetLocalPosition(m_Rest);
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    const Engine::Vec3 at = transform()->position();
    const Engine::Vec3 right = camera->transform()->right();
    const Engine::Vec3 screen = camera->WorldToScreenPoint(at);
    if (screen.z <= 0) return;
    // Projecting a point one unit to the right gives the pixels per world unit at the group's
    // depth.
    const float pixelsPerUnit = camera->WorldToScreenPoint(at + right).x - screen.x;
    const Span span = SpanAcross(right);
    // The span starts inverted, so left above right means no label had text to show.
    if (pixelsPerUnit <= 0 || span.left > span.right) return;
    const float margin = m_Margin * Engine::Screen::size().x;
    const float left = screen.x + span.left * pixelsPerUnit;
    const float rightEdge = screen.x + span.right * pixelsPerUnit;
    // The left edge is served first when both overlap. On a 1000 pixel screen with a 50 pixel
    // margin, text from 20 to 300 moves by 30, from 700 to 980 by -30, and from 100 to 400 not at
    // all.
    const float shift = left < margin ? margin - left : std::min(0.0f, Engine::Screen::size().x - margin - rightEdge);
    if (shift != 0) transform()->SetPosition(at + right * (shift / pixelsPerUnit));
}

OnScreenLabels::Span OnScreenLabels::SpanAcross(Engine::Vec3 right) {
    Span span{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    const Engine::Vec3 at = transform()->position();
    for (Label& entry : m_Labels) {
        Engine::TextLabel* label = entry.label.Get();
        if (!label || label->text().empty() || !label->gameObject()->activeInHierarchy()) continue;
        const float w = Width(entry) * label->transform()->lossyScale().x;
        // Where the text begins relative to its label: for a width of 4 that is 0 when
        // left-aligned, -4 when right-aligned and -2 otherwise.
        const float from = label->alignment() == Engine::TextAlignment::Left    ? 0
                           : label->alignment() == Engine::TextAlignment::Right ? -w
                                                                               : -w / 2;
        const float offset = glm::dot(label->transform()->position() - at, right);
        span.left = std::min(span.left, offset + from);
        span.right = std::max(span.right, offset + from + w);
    }
    return span;
}

// Measured again only when the text changes, and without building the label's glyph mesh or the font's atlas.
float OnScreenLabels::Width(Label& entry) {
    Engine::TextLabel* label = entry.label.Get();
    if (entry.measured != label->text()) {
        entry.measured = label->text();
        entry.width = Engine::TextWidth(label->face(), entry.measured, label->size());
    }
    return entry.width;
}

}  // namespace Corvane::Game
