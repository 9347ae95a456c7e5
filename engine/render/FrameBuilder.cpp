/*
 * Turns the live renderers, billboards and text labels into the draw lists of one camera's pass.
 * Renderers and billboards that pass the layer and frustum tests go into three parallel scratch
 * arrays: sort entries, instance data and draw items. Order then sorts the entries alone and
 * copies the other two in that order, cutting a new batch where mesh, shader or texture changes.
 * Labels skip the sorting and go to a list of their own.
 */
#include "engine/render/FrameBuilder.h"
#include "engine/render/Frustum.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLabel.h"
#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine::Render {

namespace {

// The columns' lengths are the scales along the model's axes. Taking the largest keeps a bounding
// sphere big enough under uneven scaling.
float MaxScale(const Mat4& m) {
    return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
}

// How much of the view's height a sphere of `radius` at `depth` in front of the camera spans.
float ScreenHeight(const Mat4& projection, float radius, float depth) {
    // The element is 0 in a perspective matrix and 1 in an orthographic one. At 60 degrees
    // projection[1][1] is 1.732, so radius 1 at depth 10 spans 0.173 of the height; at
    // orthographic size 5 it spans 0.2 at any depth. The clamp covers spheres whose centre is
    // level with or behind the camera.
    const bool perspective = projection[3][3] == 0.0f;
    return radius * projection[1][1] / (perspective ? std::max(depth, 1e-4f) : 1.0f);
}

InstanceData MakeInstance(const Renderer& r, const Mat4& model) {
    InstanceData d;
    d.model = model;
    // The inverse transpose keeps normals perpendicular to their surfaces when the model is scaled
    // unevenly.
    const glm::mat3 n = glm::inverseTranspose(glm::mat3(model));
    d.normal0 = n[0];
    d.normal1 = n[1];
    d.normal2 = n[2];
    d.color = r.GetColor(ShaderProperty::kBaseColor).ToVec4();
    const Color e = r.GetColor(ShaderProperty::kEmissionColor);
    d.emission = {e.r, e.g, e.b, r.GetFloat(ShaderProperty::kSmoothness)};
    return d;
}

// Untextured materials share key 0, so they sort next to each other.
uint64_t TextureKey(const Material& m) { return m.texture() ? m.texture()->id() : 0; }

// The quad's front faces the camera: its x and y run along the view's right and up axes.
InstanceData MakeBillboard(const Billboard& b, Vec3 right, Vec3 up, Vec3 forward) {
    InstanceData d;
    // Size is folded into the sine and cosine. At rotation 0 the quad's x axis is right * size; at
    // a quarter turn it is up * size and the y axis is -right * size.
    const float c = std::cos(b.rotation) * b.size, s = std::sin(b.rotation) * b.size;
    d.model[0] = Vec4(right * c + up * s, 0);
    d.model[1] = Vec4(up * c - right * s, 0);
    d.model[2] = Vec4(forward * b.size, 0);
    d.model[3] = Vec4(b.position, 1);
    d.normal2 = -forward;
    d.color = b.color.ToVec4();
    d.emission = {0, 0, 0, 0};
    return d;
}

}  // namespace

FrameConstants MakeConstants(const Camera& camera, Vec2 targetSize, const RenderSettings& settings) {
    FrameConstants k;
    // The aspect comes from the target being drawn to, whereas the camera's point conversions use
    // the Screen size; the two agree when both have the same shape.
    const float aspect = targetSize.y > 0 ? targetSize.x / targetSize.y : 1.0f;
    k.view = camera.worldToCameraMatrix();
    k.projection = camera.projectionMatrix(aspect);
    k.viewProjection = k.projection * k.view;
    k.cameraPosition = camera.transform()->position();
    k.targetSize = targetSize;
    k.ambient = settings.ambientColor;
    k.lightDirection = glm::normalize(settings.light.direction());
    k.lightColor = settings.light.color;
    k.lightIntensity = settings.light.intensity;
    k.fog = settings.fog;
    k.sky = settings.sky;
    k.rim = settings.rim;
    k.clear = camera.clearFlags();
    k.background = camera.backgroundColor();
    return k;
}

// Collect has to run first because it empties the scratch arrays that CollectBillboards appends
// to, and Order has to follow both. The culled count is reset here since both collectors add to
// it.
void FrameBuilder::Build(Camera& camera, Vec2 targetSize, const RenderSettings& settings, CameraPass& pass) {
    pass.camera = &camera;
    pass.constants = MakeConstants(camera, targetSize, settings);
    pass.culled = 0;
    Collect(camera, pass.constants, pass);
    if (m_Billboards) CollectBillboards(camera, pass.constants, pass);
    Order(pass);
    CollectTexts(camera, pass);
}

void FrameBuilder::Collect(const Camera& camera, const FrameConstants& k, CameraPass& pass) {
    m_Entries.clear();
    m_Instances.clear();
    m_Items.clear();
    const Frustum frustum(k.viewProjection);
    const LayerMask mask = camera.cullingMask();
    const Vec3 forward = camera.transform()->forward();
    for (Renderer* r : Renderer::Live()) {
        if (!mask.Contains(r->gameObject()->layer())) continue;
        const Mesh* mesh = r->CurrentMesh();
        if (!mesh || mesh->triangles().empty()) continue;
        const Mat4& model = r->transform()->localToWorldMatrix();
        const Bounds& b = mesh->bounds();
        const Vec3 center(model * Vec4(b.center, 1));
        // A sphere around the transformed centre holds the mesh however it is turned, so the
        // frustum test needs no rotation.
        const float radius = glm::length(b.extents) * MaxScale(model);
        if (!frustum.Intersects(center, radius)) {
            ++pass.culled;
            continue;
        }
        const float depth = glm::dot(center - k.cameraPosition, forward);
        // The level of detail is settled before the key is built, so the key carries the id of the
        // mesh really drawn.
        if (!mesh->lods().empty()) mesh = &mesh->ForScreenHeight(ScreenHeight(k.projection, radius, depth));
        const Material& material = r->drawnMaterial();
        const bool transparent = IsBlended(material.shader());
        // The shader takes the top 4 bits and the mesh id the lower 60, so sorting by key groups
        // by shader first and mesh second. Shader value 2 with mesh 5 gives 0x2000000000000005.
        const uint64_t key = (static_cast<uint64_t>(material.shader()) << 60) | (mesh->id() & ((1ull << 60) - 1));
        // The entry stores the position its instance and item are about to take. The three pushes
        // belong together: a skip between them would shift every later index.
        m_Entries.push_back({transparent, key, TextureKey(material), depth, static_cast<uint32_t>(m_Instances.size())});
        m_Instances.push_back(MakeInstance(*r, model));
        m_Items.push_back({mesh, &material, r});
    }
}

void FrameBuilder::CollectBillboards(const Camera& camera, const FrameConstants& k, CameraPass& pass) {
    const Frustum frustum(k.viewProjection);
    const LayerMask mask = camera.cullingMask();
    // The rows of the view matrix's rotation part are the camera's axes in world space, and glm
    // indexes by column first, so row 0 is read across three columns.
    const Vec3 right(k.view[0][0], k.view[1][0], k.view[2][0]);
    const Vec3 up(k.view[0][1], k.view[1][1], k.view[2][1]);
    const Vec3 forward = camera.transform()->forward();
    const Mesh* quad = GetPrimitiveMesh(PrimitiveType::Quad).get();
    for (const BillboardSource* source : BillboardSource::Live()) {
        if (!mask.Contains(source->billboardLayer())) continue;
        m_Quads.clear();
        source->AppendBillboards(m_Quads);
        const Material& material = source->billboardMaterial();
        const bool blended = IsBlended(material.shader());
        const uint64_t key = (static_cast<uint64_t>(material.shader()) << 60) | (quad->id() & ((1ull << 60) - 1));
        for (const Billboard& b : m_Quads) {
            // Half the diagonal of a unit square is 0.7071, rounded up here, so the sphere covers
            // the quad at any rotation: size 2 gives radius 1.42.
            if (!frustum.Intersects(b.position, b.size * 0.71f)) {
                ++pass.culled;
                continue;
            }
            const float depth = glm::dot(b.position - k.cameraPosition, forward);
            m_Entries.push_back({blended, key, TextureKey(material), depth, static_cast<uint32_t>(m_Instances.size())});
            m_Instances.push_back(MakeBillboard(b, right, up, forward));
            // No renderer stands behind a billboard, so readers of the item must accept null. The
            // material is kept by address and has to outlive the pass's use of it.
            m_Items.push_back({quad, &material, nullptr});
        }
    }
}

void FrameBuilder::Order(CameraPass& pass) {
    // Opaque entries come first. Transparent ones follow from far to near, regardless of mesh or
    // texture, since blending depends on what is already drawn. Opaque ties end at the index,
    // which keeps their order fixed.
    std::sort(m_Entries.begin(), m_Entries.end(), [](const Entry& a, const Entry& b) {
        if (a.transparent != b.transparent) return b.transparent;
        if (a.transparent) return a.distance > b.distance;
        // Near to far within a batch, so the depth test spares the shading of what lies behind.
        if (a.key != b.key) return a.key < b.key;
        if (a.texture != b.texture) return a.texture < b.texture;
        return a.distance != b.distance ? a.distance < b.distance : a.index < b.index;
    });
    pass.instances.clear();
    pass.items.clear();
    pass.batches.clear();
    for (const Entry& e : m_Entries) {
        const DrawItem& item = m_Items[e.index];
        const ShaderKind shader = item.material->shader();
        const Texture* texture = item.material->texture();
        const auto at = static_cast<uint32_t>(pass.instances.size());
        const Batch* last = pass.batches.empty() ? nullptr : &pass.batches.back();
        // Just neighbours are merged, so depth order survives: transparent meshes A, B, A make
        // three batches, while A, A, B make one at 0 with count 2 and one at 2 with count 1.
        // Materials may differ within a batch, as colour, emission and smoothness travel with each
        // instance.
        if (!last || last->mesh != item.mesh || last->shader != shader || last->texture != texture)
            pass.batches.push_back({item.mesh, shader, texture, at, 0});
        // Goes through back() again because the push above may have moved the storage that last
        // points into.
        ++pass.batches.back().count;
        pass.instances.push_back(m_Instances[e.index]);
        pass.items.push_back(item);
    }
}

void FrameBuilder::CollectTexts(const Camera& camera, CameraPass& pass) {
    pass.texts.clear();
    const LayerMask mask = camera.cullingMask();
    const Quat facing = camera.transform()->rotation();
    for (TextLabel* label : TextLabel::Live()) {
        // Labels are filtered by text and layer alone; they take no frustum test and do not add to
        // the culled count.
        if (label->text().empty() || !mask.Contains(label->gameObject()->layer())) continue;
        const Mesh& mesh = label->GlyphMesh();
        Transform* t = label->transform();
        // A camera-facing label keeps its own position and scale but takes the camera's rotation
        // in place of its own.
        const Mat4 model = label->faceCamera() ? glm::translate(Mat4(1), t->position()) * glm::mat4_cast(facing) *
                                                     glm::scale(Mat4(1), t->lossyScale())
                                               : t->localToWorldMatrix();
        // Asking for the atlas bakes it if nothing has done so yet, so a font's first label can
        // make this frame slower.
        pass.texts.push_back({label, &mesh, label->face().atlas().get(), model, label->color()});
    }
}

}  // namespace Engine::Render
