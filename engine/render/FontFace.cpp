/*
 * Loads TrueType files through stb_truetype and serves glyph boxes, advances, kerning and an
 * atlas, in units where the font's full height is 1. Load reads the file, metrics and advances at
 * once and shares faces by path. The atlas and glyph table are baked together on the first call to
 * atlas() or GetGlyph(), while Advance and Kerning work without them. The order of kRanges ties
 * the advance table, the packed glyphs and AtlasIndex together.
 */
#include "engine/render/FontFace.h"
#include "engine/content/ContentFiles.h"
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
// Kept private to this file: Dear ImGui links its own copy of stb_truetype by the same names.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace Engine {

namespace {
constexpr float kBakePixels = 64;
constexpr int kAtlasWidth = 1024;
constexpr char32_t kFallback = U'?';
// Printable ASCII, then printable Latin-1.
constexpr std::pair<int, int> kRanges[] = {{32, 95}, {160, 96}};

// Where a character stands among the atlas's glyphs, or -1.
int AtlasIndex(char32_t c) {
    // Counts the characters of the ranges already passed. U+00E9 (233) lies in the second range:
    // 95 + (233 - 160) = 168.
    int at = 0;
    for (auto [first, count] : kRanges) {
        if (c >= static_cast<char32_t>(first) && c < static_cast<char32_t>(first + count))
            return at + static_cast<int>(c - static_cast<char32_t>(first));
        at += count;
    }
    return -1;
}

std::vector<unsigned char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read font " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

struct FontFace::Info {
    stbtt_fontinfo font;
};

// Defined here because destroying the unique_ptr needs the complete Info type, which the header
// just declares.
FontFace::~FontFace() = default;

std::string FindFontFile(const std::string& file) {
    namespace fs = std::filesystem;
    for (const std::string& candidate : {Content::ContentPath("fonts/" + file), "/usr/share/fonts/truetype/" + file})
        if (fs::is_regular_file(candidate)) return candidate;
    return {};
}

std::shared_ptr<const FontFace> FontFace::Load(const std::string& path) {
    // Weak entries let a face die with its last user; a later Load of that path then reads the
    // file again. A load that throws leaves an empty entry, so the next call retries.
    static std::map<std::string, std::weak_ptr<const FontFace>> cache;
    if (auto cached = cache[path].lock()) return cached;
    std::shared_ptr<FontFace> face(new FontFace());
    face->m_Path = path;
    // stbtt_fontinfo keeps a pointer into these bytes rather than a copy, so m_Data must stay
    // unchanged for the life of the face.
    face->m_Data = ReadFile(path);
    face->m_Info = std::make_unique<Info>();
    const int offset = stbtt_GetFontOffsetForIndex(face->m_Data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->m_Info->font, face->m_Data.data(), offset))
        throw std::runtime_error(path + " is not a TrueType font");
    face->ReadMetrics();
    face->ReadAdvances();
    cache[path] = face;
    return face;
}

const FontFace& FontFace::Default() {
    // The static holds a strong reference, so the default face lives until program exit. If the
    // lambda throws, the static stays uninitialised and the next call tries again.
    static const std::shared_ptr<const FontFace> face = [] {
        const std::string path = FindFontFile("dejavu/DejaVuSans-Bold.ttf");
        if (path.empty()) throw std::runtime_error("DejaVu Sans Bold not found (install fonts-dejavu-core)");
        return Load(path);
    }();
    return *face;
}

void FontFace::ReadMetrics() {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&m_Info->font, &ascent, &descent, &gap);
    // Descent is negative in font units, so the difference is the full height. With ascent 1900
    // and descent -500 the scale is 1/2400, giving about 0.79 and -0.21.
    m_Scale = 1.0f / static_cast<float>(ascent - descent);
    m_Ascent = static_cast<float>(ascent) * m_Scale;
    m_Descent = static_cast<float>(descent) * m_Scale;
    m_LineHeight = static_cast<float>(ascent - descent + gap) * m_Scale;
}

// The same product the atlas packer forms, so a measured width and a laid-out one agree to the bit.
void FontFace::ReadAdvances() {
    const float scale = stbtt_ScaleForPixelHeight(&m_Info->font, kBakePixels);
    for (auto [first, count] : kRanges) {
        for (int i = 0; i < count; ++i) {
            int advance = 0, bearing = 0;
            stbtt_GetGlyphHMetrics(&m_Info->font, stbtt_FindGlyphIndex(&m_Info->font, first + i), &advance, &bearing);
            const float pixels = scale * static_cast<float>(advance);
            // Pushed in kRanges order, which is what AtlasIndex and Bake index by.
            m_Advances.push_back(pixels / kBakePixels);
        }
    }
}

void FontFace::Bake() const {
    std::vector<stbtt_packedchar> packed;
    for (auto [first, count] : kRanges) packed.resize(packed.size() + static_cast<size_t>(count));
    std::vector<uint8_t> pixels;
    int height = 256;
    // Tries heights 256, 512, 1024, 2048 and 4096 until all glyphs fit. Each round starts with a
    // cleared bitmap and a new packing context, and overwrites the packed results of the round
    // before.
    for (;; height *= 2) {
        pixels.assign(static_cast<size_t>(kAtlasWidth * height), 0);
        stbtt_pack_context pack;
        if (!stbtt_PackBegin(&pack, pixels.data(), kAtlasWidth, height, 0, 2, nullptr))
            throw std::runtime_error("cannot bake font " + m_Path);
        std::vector<stbtt_pack_range> ranges;
        size_t at = 0;
        for (auto [first, count] : kRanges) {
            ranges.push_back({kBakePixels, first, nullptr, count, packed.data() + at, 0, 0});
            at += static_cast<size_t>(count);
        }
        const int ok = stbtt_PackFontRanges(&pack, m_Data.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
        stbtt_PackEnd(&pack);
        if (ok) break;
        if (height >= 4096) throw std::runtime_error("font " + m_Path + " does not fit an atlas");
    }
    const float w = static_cast<float>(kAtlasWidth), h = static_cast<float>(height);
    size_t at = 0;
    for (auto [first, count] : kRanges) {
        for (int i = 0; i < count; ++i, ++at) {
            const stbtt_packedchar& p = packed[at];
            Glyph g;
            // The packer's offsets run y down from the baseline, so y is negated and top and
            // bottom trade places: yoff -48 and yoff2 0 become min.y 0 and max.y 0.75. The UVs
            // swap y0 and y1 to match.
            g.min = Vec2(p.xoff, -p.yoff2) / kBakePixels;
            g.max = Vec2(p.xoff2, -p.yoff) / kBakePixels;
            g.uvMin = {p.x0 / w, p.y1 / h};
            g.uvMax = {p.x1 / w, p.y0 / h};
            g.advance = m_Advances[at];
            m_Glyphs[static_cast<char32_t>(first + i)] = g;
        }
    }
    // Set last: a non-null m_Atlas is the sign that m_Glyphs is filled too.
    m_Atlas = std::make_shared<Texture>(kAtlasWidth, height, TextureFormat::Alpha8, std::move(pixels));
}

const std::shared_ptr<const Texture>& FontFace::atlas() const {
    if (!m_Atlas) Bake();
    return m_Atlas;
}

const Glyph& FontFace::GetGlyph(char32_t c) const {
    if (!m_Atlas) Bake();
    auto it = m_Glyphs.find(c);
    return it != m_Glyphs.end() ? it->second : m_Glyphs.at(kFallback);
}

float FontFace::Advance(char32_t c) const {
    const int at = AtlasIndex(c);
    // The fallback '?' is inside the first range, at index 63 - 32 = 31, so the index is valid for
    // whatever character is asked.
    return m_Advances[static_cast<size_t>(at >= 0 ? at : AtlasIndex(kFallback))];
}

float FontFace::Kerning(char32_t left, char32_t right) const {
    // stb_truetype answers in unscaled font units; m_Scale brings them to a font size of 1, the
    // unit Advance uses.
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&m_Info->font, static_cast<int>(left), static_cast<int>(right))) *
           m_Scale;
}

}  // namespace Engine
