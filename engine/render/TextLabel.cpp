/*
 * Turns a label's text into a mesh with one quad for each glyph quad of the layout. layout and
 * GlyphMesh both compare the current inputs with those of the last build and call Rebuild only on
 * a difference. Enabled labels are kept in a live list.
 */
#include "engine/render/TextLabel.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

VR_REGISTER_COMPONENT(TextLabel);

namespace {
LiveList<TextLabel>& Labels() {
    static LiveList<TextLabel> list;
    return list;
}
}  // namespace

void TextLabel::Reflect(Reflector& r) {
    r.Field("text", m_Text);
    r.Field("font", m_Font);
    r.Field("size", m_Size);
    r.Field("color", m_Color);
    r.Field("alignment", m_Alignment);
    r.Field("faceCamera", m_FaceCamera);
}

void TextLabel::OnEnable() { Labels().Add(this, m_LiveIndex); }
void TextLabel::OnDisable() { Labels().Remove(m_LiveIndex); }

const std::vector<TextLabel*>& TextLabel::Live() { return Labels().items(); }

const FontFace& TextLabel::face() const {
    const Font* font = m_Font.Get();
    return font ? font->face() : FontFace::Default();
}

const TextLayout& TextLabel::layout() {
    // Colour and faceCamera are not compared, as neither affects the geometry, so they can change
    // every frame without a rebuild. The font face is compared by address.
    if (!m_Mesh || m_Built.text != m_Text || m_Built.face != &face() || m_Built.size != m_Size ||
        m_Built.alignment != m_Alignment)
        Rebuild();
    return m_Layout;
}

const Mesh& TextLabel::GlyphMesh() {
    // Called for its side effect: afterwards m_Mesh exists and matches the current text.
    layout();
    return *m_Mesh;
}

void TextLabel::Rebuild() {
    m_Built = {m_Text, &face(), m_Size, m_Alignment};
    m_Layout = LayoutText(face(), m_Text, m_Size, m_Alignment);
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<uint32_t> triangles;
    // Raises every glyph by half the text's height: at height 2, a quad from y = -0.5 to 0 ends up
    // from 0.5 to 1.
    const float lift = m_Layout.height / 2;
    for (const GlyphQuad& q : m_Layout.quads) {
        // Four vertices a glyph, so the third starts at 8 and its triangles are 8, 9, 10 and 8,
        // 10, 11.
        const auto first = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {{q.min.x, q.min.y + lift, 0},
                                         {q.min.x, q.max.y + lift, 0},
                                         {q.max.x, q.max.y + lift, 0},
                                         {q.max.x, q.min.y + lift, 0}});
        // Same corner order as the positions above; the two lists must change together.
        uv.insert(uv.end(), {q.uvMin, {q.uvMin.x, q.uvMax.y}, q.uvMax, {q.uvMax.x, q.uvMin.y}});
        normals.insert(normals.end(), 4, -kForward);
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // The mesh object is made once and refilled, so a reference from GlyphMesh outlives later
    // rebuilds.
    if (!m_Mesh) m_Mesh = std::make_unique<Mesh>("Text");
    m_Mesh->Clear();
    m_Mesh->SetVertices(std::move(vertices));
    m_Mesh->SetNormals(std::move(normals));
    m_Mesh->SetUV(std::move(uv));
    m_Mesh->SetTriangles(std::move(triangles));
}

}  // namespace Engine
