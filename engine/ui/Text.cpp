/*
 * Turns a string into textured glyph quads placed in a rect. BuildGeometry asks Layout for the
 * glyphs, Layout wraps and lays out the string only when an input differs from the last build, and
 * the anchor then decides where the finished block sits. The setters report a geometry change and
 * leave the layout work to that path.
 */
#include "engine/ui/Text.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include <sstream>

namespace Engine {

VR_REGISTER_COMPONENT(Text);

namespace {
// Both helpers depend on TextAnchor listing three columns per row, top row first: MiddleRight is
// 5, so column 2 and row 1.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

TextAlignment LineAlignment(TextAnchor a) {
    static constexpr TextAlignment kByColumn[3] = {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right};
    return kByColumn[Column(a)];
}

void WrapParagraph(const FontFace& face, const std::string& paragraph, float size, float width, std::string& out) {
    const float space = TextWidth(face, " ", size);
    std::istringstream words(paragraph);
    std::string word, line;
    float lineWidth = 0;
    while (std::getline(words, word, ' ')) {
        const float w = TextWidth(face, word, size);
        // An empty line takes any word, so an overlong word is kept whole and adds no blank line
        // before it. At width 100, a line of 60 plus a space of 5 and a word of 40 makes 105 and
        // breaks.
        if (!line.empty() && lineWidth + space + w > width) {
            out += line + '\n';
            line.clear();
            lineWidth = 0;
        }
        if (!line.empty()) {
            line += ' ';
            lineWidth += space;
        }
        line += word;
        lineWidth += w;
    }
    out += line;
}
}  // namespace

std::string WrapText(const FontFace& face, const std::string& text, float size, float width) {
    std::string out;
    std::istringstream paragraphs(text);
    std::string paragraph;
    bool first = true;
    while (std::getline(paragraphs, paragraph, '\n')) {
        // Written before every paragraph but the first, so blank lines within the text survive.
        if (!first) out += '\n';
        first = false;
        WrapParagraph(face, paragraph, size, width, out);
    }
    return out;
}

void Text::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("text", m_Text);
    r.Field("font", m_Font);
    r.Field("fontSize", m_FontSize);
    r.Field("alignment", m_Alignment);
    r.Field("wrap", m_Wrap);
}

void Text::SetText(std::string text) {
    // Setting the same text again returns without reporting a change.
    if (text == m_Text) return;
    m_Text = std::move(text);
    GeometryChanged();
}

void Text::SetFont(Font* font) {
    m_Font = font;
    GeometryChanged();
}

void Text::SetFontSize(float size) {
    m_FontSize = size;
    GeometryChanged();
}

void Text::SetAlignment(TextAnchor a) {
    m_Alignment = a;
    GeometryChanged();
}

void Text::SetWrap(bool value) {
    m_Wrap = value;
    GeometryChanged();
}

const FontFace& Text::face() const {
    const Font* font = m_Font.Get();
    return font ? font->face() : FontFace::Default();
}

const TextLayout& Text::Layout(float width) {
    const FontFace* f = &face();
    // With wrapping off the key holds -1 for any width, so resizing the rect does not cause a new
    // layout.
    const float wrapWidth = m_Wrap ? width : -1;
    const Built now{m_Text, f, m_FontSize, m_Alignment, m_Wrap, wrapWidth};
    if (now != m_Built) {
        const std::string lines = m_Wrap ? WrapText(*f, m_Text, m_FontSize, width) : m_Text;
        m_Layout = LayoutText(*f, lines, m_FontSize, LineAlignment(m_Alignment));
        m_Built = now;
    }
    // The reference points at the cached member, whose contents the next rebuild replaces.
    return m_Layout;
}

// Uses the same face as Layout, so the glyphs' texture coordinates belong to this atlas.
const std::shared_ptr<const Texture>& Text::DrawnTexture() const { return face().atlas(); }

void Text::BuildGeometry(UIMesh& mesh, const Rect& r) {
    if (m_Text.empty()) return;
    const TextLayout& layout = Layout(r.width);
    const float xs[3] = {r.x, r.center().x, r.x + r.width};
    // Gives the block's top edge per row. A rect from y = 0 to 100 with a layout 40 high yields
    // 100, 70 and 40.
    const float tops[3] = {r.y + r.height, r.center().y + layout.height * 0.5f, r.y + layout.height};
    const Vec2 origin{xs[Column(m_Alignment)], tops[Row(m_Alignment)]};
    for (const GlyphQuad& q : layout.quads) {
        // The atlas's v runs with the glyph's y: uvMax.y is the glyph's top.
        mesh.AddRect(Rect::MinMax(origin + q.min, origin + q.max),
                     {q.uvMin.x, q.uvMax.y, q.uvMax.x - q.uvMin.x, q.uvMin.y - q.uvMax.y});
    }
}

}  // namespace Engine
