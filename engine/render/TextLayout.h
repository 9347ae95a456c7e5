#pragma once
#include "engine/core/Reflect.h"
#include "engine/render/FontFace.h"
#include <string_view>
#include <vector>

namespace Engine {

enum class TextAlignment { Left, Center, Right };

struct GlyphQuad {
    Vec2 min, max;
    Vec2 uvMin, uvMax;
};

// Glyph boxes with y up: the first line's ascender at y = 0, each further line one line height lower.
// Each line starts at x = 0 (Left), is centred on x = 0 (Center) or ends at x = 0 (Right).
struct TextLayout {
    std::vector<GlyphQuad> quads;
    std::vector<float> lineWidths;
    float width = 0;   // of the widest line, pen advance included
    float height = 0;  // from the first ascender to the last descender
};

// UTF-8 text at `size` (descender to ascender); "\n" breaks lines. Malformed bytes show as "?".
TextLayout LayoutText(const FontFace& font, std::string_view text, float size, TextAlignment alignment);
// LayoutText's width, from the pen advances alone: measuring needs no glyph atlas.
float TextWidth(const FontFace& font, std::string_view text, float size);

}  // namespace Engine

VR_ENUM(Engine::TextAlignment, VR_ENUM_VALUE(Left), VR_ENUM_VALUE(Center), VR_ENUM_VALUE(Right));
