#pragma once
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

// One glyph for a font size of 1: its box around the pen on the baseline (y up) and its place in the
// atlas.
struct Glyph {
    Vec2 min{0, 0}, max{0, 0};
    Vec2 uvMin{0, 0}, uvMax{0, 0};
    float advance = 0;
};

// A TrueType font with its printable Latin-1 glyphs baked into an atlas, the first time a glyph or the
// atlas is asked for; pen advances are read at load, so text is measured without an atlas. A size of 1
// is the height from the lowest descender to the highest ascender.
class FontFace {
public:
    // Throws std::runtime_error naming the file when it cannot be read or is no font.
    static std::shared_ptr<const FontFace> Load(const std::string& path);
    // DejaVu Sans Bold.
    static const FontFace& Default();
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& path() const { return m_Path; }
    // Characters outside the atlas show as "?".
    const Glyph& GetGlyph(char32_t c) const;
    // The glyph's advance, as GetGlyph gives it.
    float Advance(char32_t c) const;
    float Kerning(char32_t left, char32_t right) const;
    float ascent() const { return m_Ascent; }
    float descent() const { return m_Descent; }
    // From one baseline to the next.
    float lineHeight() const { return m_LineHeight; }
    const std::shared_ptr<const Texture>& atlas() const;

private:
    struct Info;
    FontFace() = default;
    void ReadMetrics();
    void ReadAdvances();
    void Bake() const;

    std::string m_Path;
    std::vector<unsigned char> m_Data;
    std::unique_ptr<Info> m_Info;
    float m_Scale = 0;
    float m_Ascent = 0, m_Descent = 0, m_LineHeight = 0;
    std::vector<float> m_Advances;  // in atlas order
    mutable std::unordered_map<char32_t, Glyph> m_Glyphs;
    mutable std::shared_ptr<const Texture> m_Atlas;
};

// content/fonts/<file>, else the system's /usr/share/fonts/truetype/<file>; empty when neither exists.
std::string FindFontFile(const std::string& file);

}  // namespace Engine
