#pragma once
#include "engine/core/Reflect.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include <string>

namespace Engine {

// Where text sits in its rect.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// Interface text: a string in a font and size (canvas units, descender to ascender) placed in the
// object's rect by its alignment; with wrapping on, lines break between words at the rect's width.
class Text : public Graphic {
    VR_COMPONENT(Text)
public:
    void Reflect(Reflector& r) override;

    const std::string& text() const { return m_Text; }
    void SetText(std::string text);
    Font* font() const { return m_Font.Get(); }
    void SetFont(Font* font);
    float fontSize() const { return m_FontSize; }
    void SetFontSize(float size);
    TextAnchor alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor a);
    bool wrap() const { return m_Wrap; }
    void SetWrap(bool value);

    const FontFace& face() const;
    // Glyphs for a rect of this width, laid out again only after a change.
    const TextLayout& Layout(float width);

protected:
    void BuildGeometry(UIMesh& mesh, const Rect& rect) override;
    const std::shared_ptr<const Texture>& DrawnTexture() const override;

private:
    std::string m_Text;
    Ref<Font> m_Font;
    float m_FontSize = 36;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    bool m_Wrap = true;

    struct Built {
        std::string text;
        const FontFace* face = nullptr;
        float size = -1;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = false;
        float width = -1;
        bool operator==(const Built&) const = default;
    } m_Built;
    TextLayout m_Layout;
};

// Breaks text between words so no line is wider than `width`, where it can; a longer word keeps a line
// of its own. Existing line breaks stay.
std::string WrapText(const FontFace& face, const std::string& text, float size, float width);

}  // namespace Engine

VR_ENUM(Engine::TextAnchor, VR_ENUM_VALUE(UpperLeft), VR_ENUM_VALUE(UpperCenter), VR_ENUM_VALUE(UpperRight),
        VR_ENUM_VALUE(MiddleLeft), VR_ENUM_VALUE(MiddleCenter), VR_ENUM_VALUE(MiddleRight), VR_ENUM_VALUE(LowerLeft),
        VR_ENUM_VALUE(LowerCenter), VR_ENUM_VALUE(LowerRight));
