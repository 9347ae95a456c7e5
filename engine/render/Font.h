#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Reflect.h"
#include "engine/render/FontFace.h"
#include <memory>
#include <string>

namespace Engine {

// A font asset: names a TrueType file, found in content/fonts/ or among the system's fonts
// (/usr/share/fonts/truetype/), e.g. "dejavu/DejaVuSans-Bold.ttf".
class Font final : public Asset {
    VR_ASSET(Font)
public:
    void Reflect(Reflector& r) override { r.Field("file", m_File); }
    // A missing or unreadable file is a content error naming the asset.
    void OnLoaded() override;

    const std::string& file() const { return m_File; }
    const FontFace& face() const;

private:
    std::string m_File;
    std::shared_ptr<const FontFace> m_Face;
};

}  // namespace Engine
