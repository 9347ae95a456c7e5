#pragma once
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include <vector>

namespace Engine {
class Renderer;
class TextLabel;
}

namespace Engine::Render {

// What one camera's shaders read for the whole pass.
struct FrameConstants {
    Mat4 view{1}, projection{1}, viewProjection{1};
    Vec3 cameraPosition{0, 0, 0};
    Vec2 targetSize{0, 0};
    Color ambient;
    Vec3 lightDirection{0, 0, 1};  // the way the light shines
    Color lightColor;
    float lightIntensity = 1;
    FogSettings fog;
    SkySettings sky;
    RimSettings rim;
    CameraClear clear = CameraClear::Sky;
    Color background;
};

// Per-instance vertex data: the model matrix, its normal matrix and the resolved shader properties.
struct InstanceData {
    Mat4 model{1};
    glm::vec3 normal0{1, 0, 0}, normal1{0, 1, 0}, normal2{0, 0, 1};
    Vec4 color{1, 1, 1, 1};
    Vec4 emission{0, 0, 0, 0.5f};  // rgb emission, a the smoothness
};

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const Renderer* renderer = nullptr;  // null for a billboard
};

// Instances in a row that share mesh, shader and texture: one instanced draw call.
struct Batch {
    const Mesh* mesh = nullptr;
    ShaderKind shader = ShaderKind::Lit;
    const Texture* texture = nullptr;
    uint32_t first = 0;
    uint32_t count = 0;
};

struct TextDraw {
    const TextLabel* label = nullptr;
    const Mesh* mesh = nullptr;
    const Texture* atlas = nullptr;
    Mat4 model{1};
    Color color;
};

// Everything one camera draws: opaque batches, then transparent ones far to near, then text.
// `items` and `instances` run in parallel, in batch order.
struct CameraPass {
    Camera* camera = nullptr;
    FrameConstants constants;
    std::vector<InstanceData> instances;
    std::vector<DrawItem> items;
    std::vector<Batch> batches;
    std::vector<TextDraw> texts;
    int culled = 0;
};

}  // namespace Engine::Render
