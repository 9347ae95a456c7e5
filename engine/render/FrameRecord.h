#pragma once
#include "engine/render/FramePlan.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Overlay.h"
#include <string>
#include <vector>

namespace Engine::Render {

struct RecordedDraw {
    std::string object;
    std::string mesh;
    size_t triangles = 0;  // of the level of detail drawn
    std::string material;  // the asset's path, empty for one made by code
    ShaderKind shader = ShaderKind::Lit;
    // The material's values with the renderer's overrides laid over them.
    MaterialProperties properties;
    Mat4 model{1};
};

struct RecordedText {
    std::string object;
    std::string text;
    Color color;
    Mat4 model{1};
};

struct RecordedPass {
    std::string camera;
    FrameConstants constants;
    std::vector<RecordedDraw> draws;
    size_t batches = 0;
    int culled = 0;
    std::vector<RecordedText> texts;
    // The first draw of the named object, or null.
    const RecordedDraw* Find(const std::string& object) const;
};

// What the null backend saw of the last frame, for tests of what would have been drawn.
struct FrameRecord {
    uint64_t frame = 0;
    std::vector<RecordedPass> passes;
    OverlayList overlay;
    // The pass of the named camera's object, or null.
    const RecordedPass* Find(const std::string& camera) const;
};

}  // namespace Engine::Render
