/*
 * Decodes UTF-8 text and lays it out as glyph quads, or only measures it. Both paths share one pen
 * walk, which adds up kerning and advances and reports characters and line ends through callbacks,
 * so a measured width matches the laid-out one. Layout first places the lines from x = 0, noting
 * where the quads of each begin, and shifts whole lines for the alignment once their widths are
 * known.
 */
#include "engine/render/TextLayout.h"
#include <algorithm>

namespace Engine {

namespace {

constexpr char32_t kInvalid = U'?';

bool Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// A malformed sequence: its lead byte and the continuation bytes after it make one "?".
char32_t SkipMalformed(std::string_view& text) {
    // Counting from one consumes the lead byte whatever it is, so the decoding loop moves on even
    // over garbage.
    size_t n = 1;
    while (n < text.size() && Continuation(static_cast<unsigned char>(text[n]))) ++n;
    text.remove_prefix(n);
    return kInvalid;
}

// One code point from the front of `text`, which it consumes.
char32_t NextCodePoint(std::string_view& text) {
    // `text` must not be empty, as the lead byte is read unchecked.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    // The lead's high bits give the length; 0 marks a stray continuation byte or an invalid lead.
    // For C3 A9 the length is 2, the lead masks to 03, and 03 << 6 | 29 gives U+00E9.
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

// Moves the pen along the text: onGlyph(c, penX) where each character starts, onBreak(width) at the
// end of each line but the last, whose width it returns.
template <class OnGlyph, class OnBreak>
float WalkPen(const FontFace& font, std::string_view text, float size, OnGlyph&& onGlyph, OnBreak&& onBreak) {
    float penX = 0;
    char32_t previous = 0;
    while (!text.empty()) {
        const char32_t c = NextCodePoint(text);
        if (c == U'\n') {
            onBreak(penX);
            penX = 0;
            previous = 0;
            continue;
        }
        // Zero means no character yet on this line, so kerning does not reach across a break.
        if (previous) penX += font.Kerning(previous, c) * size;
        onGlyph(c, penX);
        penX += font.Advance(c) * size;
        previous = c;
    }
    return penX;
}

}  // namespace

TextLayout LayoutText(const FontFace& font, std::string_view text, float size, TextAlignment alignment) {
    TextLayout out;
    std::vector<Line> lines{{0, 0}};
    float baseline = -font.ascent() * size;
    const auto addQuad = [&](char32_t c, float penX) {
        const Glyph& g = font.GetGlyph(c);
        // A glyph box without width adds no quad, though the pen still advances past it.
        if (g.max.x > g.min.x)
            out.quads.push_back({{penX + g.min.x * size, baseline + g.min.y * size},
                                 {penX + g.max.x * size, baseline + g.max.y * size},
                                 g.uvMin,
                                 g.uvMax});
    };
    const auto breakLine = [&](float width) {
        lines.back().width = width;
        lines.push_back({out.quads.size(), 0});
        baseline -= font.lineHeight() * size;
    };
    lines.back().width = WalkPen(font, text, size, addQuad, breakLine);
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
    // Three lines at size 2 with a line height of 1.2 give 2 * 1.2 * 2 + 2 = 6.8; empty text still
    // counts as one line.
    out.height = (static_cast<float>(lines.size()) - 1) * font.lineHeight() * size + size;
    return out;
}

float TextWidth(const FontFace& font, std::string_view text, float size) {
    float widest = 0;
    const float last = WalkPen(font, text, size, [](char32_t, float) {}, [&](float w) { widest = std::max(widest, w); });
    return std::max(widest, last);
}

}  // namespace Engine
