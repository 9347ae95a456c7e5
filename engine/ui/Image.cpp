/*
 * Turns an image's settings into geometry: BuildMesh settles the rect and hands it to the builder
 * for the current type, and DrawnTexture supplies the texture those shapes sample. Either works
 * without a sprite.
 */
#include "engine/ui/Image.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

VR_REGISTER_COMPONENT(Image);

void Image::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("sprite", m_Sprite);
    r.Field("imageType", m_Type);  // "type" names the component in content files
    r.Field("preserveAspect", m_PreserveAspect);
    r.Field("fillMethod", m_FillMethod);
    r.Field("fillOrigin", m_FillOrigin);
    r.Field("fillAmount", m_FillAmount);
    r.Field("fillClockwise", m_FillClockwise);
    // A field read from content bypasses SetFillAmount, so the range 0 to 1 is enforced again
    // here.
    m_FillAmount = Clamp01(m_FillAmount);
}

void Image::BuildMesh(UIMesh& mesh, const Rect& rect) const {
    const Sprite* sprite = m_Sprite.Get();
    Rect r = rect;
    // Sliced images stretch their middle cells to any shape, so they keep the full rect.
    if (m_PreserveAspect && sprite && m_Type != ImageType::Sliced) {
        const RectTransform* rt = GetComponent<RectTransform>();
        r = FitAspect(rect, sprite->size(), rt ? rt->pivot() : Vec2(0.5f));
    }
    switch (m_Type) {
        case ImageType::Simple: return BuildSimple(mesh, r);
        case ImageType::Sliced:
            if (!sprite) return BuildSimple(mesh, r);
            // Dividing by (width, height, width, height) matches the border's order: a left border
            // of 8 on a 32-wide sprite becomes 0.25.
            return BuildSliced(mesh, r, sprite->border(), sprite->border() / Vec4(sprite->size(), sprite->size()));
        case ImageType::Filled: return BuildFilled(mesh, r, m_FillMethod, m_FillOrigin, m_FillAmount, m_FillClockwise);
    }
}

const std::shared_ptr<const Texture>& Image::DrawnTexture() const {
    const Sprite* sprite = m_Sprite.Get();
    return sprite ? sprite->texture() : Graphic::DrawnTexture();
}

}  // namespace Engine
