/*
 * Holds an image's settings and tells the graphic when one of them changes. Setters go through
 * Set, which calls GeometryChanged for a differing value, so the quads kept by the base class are
 * not reused with old settings. BuildGeometry forwards to the public BuildMesh, which lets the
 * same mesh be built outside drawing.
 */
#pragma once
#include "engine/core/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageMesh.h"
#include "engine/ui/Sprite.h"

namespace Engine {

// A sprite, or a plain colour without one, drawn over the object's rect: stretched (simple), with fixed
// borders (sliced), or in part (filled, for bars and meters).
class Image : public Graphic {
    VR_COMPONENT(Image)
public:
    void Reflect(Reflector& r) override;

    Sprite* sprite() const { return m_Sprite.Get(); }
    void SetSprite(Sprite* sprite) { Set(m_Sprite, Ref<Sprite>(sprite)); }
    ImageType type() const { return m_Type; }
    void SetType(ImageType type) { Set(m_Type, type); }
    bool preserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool value) { Set(m_PreserveAspect, value); }
    FillMethod fillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { Set(m_FillMethod, method); }
    int fillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin) { Set(m_FillOrigin, origin); }
    float fillAmount() const { return m_FillAmount; }
    // Clamping comes before the comparison, so setting 1.5 on a full image counts as no change.
    void SetFillAmount(float amount) { Set(m_FillAmount, Clamp01(amount)); }
    bool fillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool value) { Set(m_FillClockwise, value); }

    // The geometry in the rect's space.
    void BuildMesh(UIMesh& mesh, const Rect& rect) const;

protected:
    void BuildGeometry(UIMesh& mesh, const Rect& rect) override { BuildMesh(mesh, rect); }
    const std::shared_ptr<const Texture>& DrawnTexture() const override;

private:
    // T is deduced from both arguments, so they must have the same type; that is why SetSprite
    // wraps its pointer in a Ref first.
    template <class T>
    void Set(T& field, const T& value) {
        // The notice goes out before the store, so code run by GeometryChanged still sees the old
        // value.
        if (!(field == value)) GeometryChanged();
        field = value;
    }

    Ref<Sprite> m_Sprite;
    ImageType m_Type = ImageType::Simple;
    bool m_PreserveAspect = false;
    FillMethod m_FillMethod = FillMethod::Radial360;
    // Stored as given: linear fills treat 1 as the far side and other values as the near one,
    // while the radial fill clamps to 0..3.
    int m_FillOrigin = 0;
    float m_FillAmount = 1;
    bool m_FillClockwise = true;
};

}  // namespace Engine

VR_ENUM(Engine::ImageType, VR_ENUM_VALUE(Simple), VR_ENUM_VALUE(Sliced), VR_ENUM_VALUE(Filled));
VR_ENUM(Engine::FillMethod, VR_ENUM_VALUE(Horizontal), VR_ENUM_VALUE(Vertical), VR_ENUM_VALUE(Radial360));
