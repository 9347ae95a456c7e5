/*
 * Combines a graphic's colour, its timed tint and the group alpha, and submits its quads for
 * drawing. Draw keeps the placed vertices together with the inputs they were made from, and
 * rebuilds them only when one of those differs. Code that changes what BuildGeometry produces must
 * therefore call GeometryChanged, whose version number is one of those inputs.
 */
#include "engine/ui/Graphic.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/Screen.h"
#include "engine/ui/InterfaceStamp.h"
#include <cstring>

namespace Engine {

void Graphic::Reflect(Reflector& r) {
    r.Field("color", m_Color);
    r.Field("raycastTarget", m_RaycastTarget);
    // Reading content and editing in the debug panel write the fields directly.
    GeometryChanged();
    CanvasContentChanged();
}

void Graphic::OnEnable() { CanvasContentChanged(); }
void Graphic::OnDisable() { CanvasContentChanged(); }

void Graphic::SetColor(Color c) { SetCanvasField(m_Color, c, CanvasLookChanged); }
void Graphic::SetRaycastTarget(bool value) { SetCanvasField(m_RaycastTarget, value); }

void Graphic::GeometryChanged() {
    ++m_GeometryVersion;
    CanvasLookChanged();
}

void Graphic::CrossFadeColor(Color target, float duration) {
    // The start colour is read before the other fields are overwritten, so a fade that interrupts
    // another goes on from the tint shown at that moment without a jump.
    m_TintFrom = tint();
    m_TintTo = target;
    m_TintStart = Time::unscaledTimeAsDouble();
    m_TintDuration = duration;
    CanvasLookChanged();
}

bool Graphic::Animates() const {
    return m_TintDuration > 0 && (Time::unscaledTimeAsDouble() - m_TintStart) / m_TintDuration < 1;
}

Color Graphic::tint() const {
    // A duration of zero or less applies the target at once and avoids the division below.
    if (m_TintDuration <= 0) return m_TintTo;
    const double t = (Time::unscaledTimeAsDouble() - m_TintStart) / m_TintDuration;
    return Color::Lerp(m_TintFrom, m_TintTo, Clamp01(static_cast<float>(t)));
}

Color Graphic::DrawnColor(float groupAlpha) const {
    const Color t = tint();
    // A colour alpha of 0.8, a tint alpha of 0.5 and a group alpha of 0.5 give 0.2.
    return {m_Color.r * t.r, m_Color.g * t.g, m_Color.b * t.b, m_Color.a * t.a * groupAlpha};
}

void Graphic::BuildGeometry(UIMesh&, const Rect&) {}

const std::shared_ptr<const Texture>& Graphic::DrawnTexture() const {
    static const std::shared_ptr<const Texture> kNone;
    return kNone;
}

bool Graphic::PlacedFrom::Matches(const GraphicPlacement& at, Color c, float height, const Texture* t, uint32_t version) const {
    // The clip rectangle is compared only when there is one. The matrix is compared byte by byte,
    // so even the smallest movement leads to a rebuild.
    return geometryVersion == version && texture == t && color == c && rect == at.rect && screenHeight == height &&
           clipped == (at.clip != nullptr) && (!at.clip || clip == *at.clip) && std::memcmp(&world, at.world, sizeof(Mat4)) == 0;
}

void Graphic::Draw(const GraphicPlacement& at) {
    const Color color = DrawnColor(at.alpha);
    // A fully transparent graphic leaves before any geometry work, and its cached vertices stay as
    // they are.
    if (color.a <= 0) return;
    const std::shared_ptr<const Texture>& texture = DrawnTexture();
    const float screenHeight = Screen::size().y;
    if (!m_PlacedFrom.Matches(at, color, screenHeight, texture.get(), m_GeometryVersion)) {
        // This scratch mesh is shared by all graphics to reuse its memory, so it must be cleared
        // before each build.
        static UIMesh mesh;
        mesh.Clear();
        BuildGeometry(mesh, at.rect);
        m_Placed.clear();
        PlaceUIMesh(mesh, *at.world, color, at.clip, m_Placed);
        m_PlacedFrom = {*at.world, at.rect, color, at.clip ? *at.clip : Rect{}, at.clip != nullptr, screenHeight, texture.get(),
                        m_GeometryVersion};
    }
    // Four placed vertices make one quad, so 12 vertices are submitted as 3 quads.
    at.out->AddQuads(m_Placed.data(), m_Placed.size() / 4, texture);
}

}  // namespace Engine
