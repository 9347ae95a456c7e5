#include "engine/render/TextLayout.h"
#include <algorithm>

namespace Engine {

namespace {

constexpr char32_t kInvalid = U'?';

bool Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// A malformed sequence: its lead byte and the continuation bytes after it make one "?".
char32_t SkipMalformed(std::string_view& text) {
    size_t n = 1;
    while (n < text.size() && Continuation(static_cast<unsigned char>(text[n]))) ++n;
    text.remove_prefix(n);
    return kInvalid;
}

// One code point from the front of `text`, which it consumes.
char32_t NextCodePoint(std::string_view& text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || length > text.size()) return SkipMalformed(text);
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if (!Continuation(byte(i))) return SkipMalformed(text);
        c = (c << 6) | (byte(i) & 0x3F);
    }
    text.remove_prefix(length);
    return c;
}

struct Line {
    size_t firstQuad;
    float width;
};

}  // namespace

TextLayout LayoutText(const FontFace& font, std::string_view text, float size, TextAlignment alignment) {
    TextLayout out;
    std::vector<Line> lines{{0, 0}};
    float penX = 0;
    float baseline = -font.ascent() * size;
    char32_t previous = 0;
    while (!text.empty()) {
        const char32_t c = NextCodePoint(text);
        if (c == U'\n') {
            lines.back().width = penX;
            lines.push_back({out.quads.size(), 0});
            penX = 0;
            baseline -= font.lineHeight() * size;
            previous = 0;
            continue;
        }
        if (previous) penX += font.Kerning(previous, c) * size;
        const Glyph& g = font.GetGlyph(c);
        if (g.max.x > g.min.x)
            out.quads.push_back({{penX + g.min.x * size, baseline + g.min.y * size},
                                 {penX + g.max.x * size, baseline + g.max.y * size},
                                 g.uvMin,
                                 g.uvMax});
        penX += g.advance * size;
        previous = c;
    }
    lines.back().width = penX;
    for (size_t i = 0; i < lines.size(); ++i) {
        const float w = lines[i].width;
        out.lineWidths.push_back(w);
        out.width = std::max(out.width, w);
        const float shift = alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? -w / 2 : -w;
        const size_t end = i + 1 < lines.size() ? lines[i + 1].firstQuad : out.quads.size();
        for (size_t q = lines[i].firstQuad; q < end; ++q) {
            out.quads[q].min.x += shift;
            out.quads[q].max.x += shift;
        }
    }
    out.height = (static_cast<float>(lines.size()) - 1) * font.lineHeight() * size + size;
    return out;
}

}  // namespace Engine
