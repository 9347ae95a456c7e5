#pragma once
#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/core/LiveList.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLayout.h"
#include <memory>

namespace Engine {

// Text in the world, in the object's XY plane and read from its -Z side (or turned to face the camera),
// centred vertically on the object; `size` is the font size in world units.
class TextLabel final : public Component {
    VR_COMPONENT(TextLabel)
public:
    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    static const std::vector<TextLabel*>& Live();

    const std::string& text() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    float size() const { return m_Size; }
    void SetSize(float size) { m_Size = size; }
    Color color() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    TextAlignment alignment() const { return m_Alignment; }
    void SetAlignment(TextAlignment a) { m_Alignment = a; }
    bool faceCamera() const { return m_FaceCamera; }
    void SetFaceCamera(bool face) { m_FaceCamera = face; }
    Font* font() const { return m_Font.Get(); }
    void SetFont(Font* font) { m_Font = font; }

    const FontFace& face() const;
    // The glyph quads in the label's plane, laid out again after a change.
    const Mesh& GlyphMesh();
    const TextLayout& layout();

private:
    template <class T>
    friend class LiveList;
    void Rebuild();

    std::string m_Text;
    Ref<Font> m_Font;
    float m_Size = 1;
    Color m_Color = Color::White();
    TextAlignment m_Alignment = TextAlignment::Center;
    bool m_FaceCamera = false;

    struct Built {
        std::string text;
        const FontFace* face = nullptr;
        float size = 0;
        TextAlignment alignment = TextAlignment::Center;
    } m_Built;
    TextLayout m_Layout;
    std::unique_ptr<Mesh> m_Mesh;
    int m_LiveIndex = -1;
};

}  // namespace Engine
