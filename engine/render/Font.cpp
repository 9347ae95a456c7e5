/*
 * Resolves a font asset's file name to a shared face on load, reporting a failed search or a
 * failed read as a ContentError against the asset's json; face() falls back to the default while
 * none is loaded.
 */
#include "engine/render/Font.h"
#include "engine/core/ContentError.h"
#include "engine/core/TypeRegistry.h"
#include <stdexcept>

namespace Engine {

VR_REGISTER_ASSET(Font);

void Font::OnLoaded() {
    const std::string found = FindFontFile(m_File);
    const std::string file = "assets/" + path() + ".json";
    if (found.empty())
        throw ContentError(file, "", "file",
                           "font " + m_File + " is in neither content/fonts/ nor /usr/share/fonts/truetype/");
    try {
        m_Face = FontFace::Load(found);
    } catch (const std::runtime_error& e) {
        throw ContentError(file, "", "file", e.what());
    }
}

const FontFace& Font::face() const { return m_Face ? *m_Face : FontFace::Default(); }

}  // namespace Engine
