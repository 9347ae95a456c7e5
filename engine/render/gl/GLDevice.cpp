/*
 * Draws camera passes, world text and a screen overlay with OpenGL, keeping GPU copies of meshes
 * and textures under their resource ids and uploading them again when the version differs. A pass
 * clears, uploads its instances and sets its uniforms, then draws opaque batches, sky, blended
 * batches and text in that order. BeginFrame first frees the copies of released resources. The
 * draw methods share the context's state: they leave blending off, and those that stop depth
 * writes turn them on again, which later clears and opaque draws rely on.
 */
#include "engine/render/gl/GLDevice.h"
#include "engine/render/GpuResource.h"
#include "engine/render/gl/FogTerms.h"
#include "engine/render/gl/Shaders.h"
#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace Engine::Render {

namespace {

// Interleaved vertex: position, normal, uv, colour.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Vec4 color;
};

// OpenGL takes an offset into the bound buffer through a pointer parameter.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// A stream whose length differs from the positions' is replaced by a default (normal up, uv 0,
// white), so all meshes fit one vertex format.
std::vector<Vertex> Interleave(const Mesh& mesh) {
    const auto& p = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& t = mesh.uv();
    const auto& c = mesh.colors();
    std::vector<Vertex> out(p.size());
    for (size_t i = 0; i < p.size(); ++i)
        out[i] = {p[i], n.size() == p.size() ? n[i] : kUp, t.size() == p.size() ? t[i] : Vec2(0, 0),
                  c.size() == p.size() ? c[i].ToVec4() : Vec4(1)};
    return out;
}

Vec3 Rgb(Color c) { return {c.r, c.g, c.b}; }

// Textured meshes and meshes with vertex colours need the shader variant that reads them.
bool NeedsDetail(const Batch& b) { return b.texture || !b.mesh->colors().empty(); }

// Both modes weigh the source by its alpha. At alpha 0.25 the normal one keeps 0.75 of what lies
// behind, the additive one keeps all of it and so can only brighten.
void SetBlend(ShaderKind shader) {
    if (shader == ShaderKind::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// The lit and detail sources go into both stages, so the two agree on the variant, and ahead of
// the main source, which can then build on them.
std::unique_ptr<GLProgram> MeshProgram(const char* name, bool lit, bool detail) {
    std::vector<const char*> vertex, fragment;
    for (auto* list : {&vertex, &fragment}) {
        if (lit) list->push_back(Shaders::kLit);
        if (detail) list->push_back(Shaders::kDetail);
    }
    vertex.push_back(Shaders::kMeshVertex);
    fragment.push_back(Shaders::kFog);
    fragment.push_back(Shaders::kMeshFragment);
    return std::make_unique<GLProgram>(name, vertex, fragment);
}

// Maps a point in clip space (x, y, 1) to the world direction of the view ray through it. Rays are
// linear in screen space, so the sky shader needs no matrix inverse per pixel.
glm::mat3 RayBasis(const FrameConstants& k) {
    // The transpose undoes a pure rotation, so the columns become the camera's axes in world
    // space; a scaled view matrix would break this.
    const glm::mat3 rotation = glm::transpose(glm::mat3(k.view));
    // This element is 0 in a perspective matrix and 1 in an orthographic one, whose rays are
    // parallel and so ignore x and y.
    const bool perspective = k.projection[3][3] == 0.0f;
    if (!perspective) return {Vec3(0), Vec3(0), rotation[2]};
    // Dividing by the projection's scales turns clip x and y into slopes at depth 1. With a
    // vertical field of view of 90 degrees the scale is 1, so the ray at y = 1 rises by 45
    // degrees.
    return {rotation[0] / k.projection[0][0], rotation[1] / k.projection[1][1], rotation[2]};
}

}  // namespace

// Needs a current OpenGL context, since the programs, buffers and vertex arrays are created at
// once.
GLDevice::GLDevice() {
    // The version comes as ten times the major number plus the minor one, so 3.3 reads as 33.
    if (epoxy_gl_version() < 33) throw std::runtime_error("OpenGL 3.3 is not available");
    m_Lit = MeshProgram("lit", true, false);
    m_Unlit = MeshProgram("unlit", false, false);
    m_LitDetail = MeshProgram("lit detail", true, true);
    m_UnlitDetail = MeshProgram("unlit detail", false, true);
    m_Sky = std::make_unique<GLProgram>("sky", std::initializer_list<const char*>{Shaders::kSkyVertex},
                                        std::initializer_list<const char*>{Shaders::kSkyFragment});
    m_Text = std::make_unique<GLProgram>("text", std::initializer_list<const char*>{Shaders::kTextVertex},
                                         std::initializer_list<const char*>{Shaders::kFog, Shaders::kTextFragment});
    m_Overlay = std::make_unique<GLProgram>("overlay", std::initializer_list<const char*>{Shaders::kOverlayVertex},
                                            std::initializer_list<const char*>{Shaders::kOverlayFragment});
    glGenBuffers(1, &m_InstanceBuffer);
    // The core profile refuses to draw without a vertex array bound, even when a shader reads no
    // attributes, as with the sky.
    glGenVertexArrays(1, &m_EmptyVao);
    glGenVertexArrays(1, &m_OverlayVao);
    glGenBuffers(1, &m_OverlayVbo);
    glGenBuffers(1, &m_OverlayIbo);
    glBindVertexArray(m_OverlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_OverlayVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), Offset(offsetof(OverlayVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), Offset(offsetof(OverlayVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), Offset(offsetof(OverlayVertex, color)));
    // The vertex array remembers its index buffer, so DrawOverlay gets this one back by binding
    // the array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_OverlayIbo);
    glBindVertexArray(0);
    // Bound where a draw has no texture of its own, so shaders that sample one need no separate
    // case.
    m_White = std::make_unique<Texture>(1, 1, TextureFormat::RGBA8, std::vector<uint8_t>{255, 255, 255, 255});
    // Comes last: if a program fails to build above, the destructor does not run, and tracking has
    // not been left on.
    SetReleaseTracking(true);
}

GLDevice::~GLDevice() {
    // Turned off before the members go, as m_White releases its id only after this body has ended.
    SetReleaseTracking(false);
    for (auto& [id, m] : m_Meshes) Delete(m);
    for (auto& [id, t] : m_Textures) glDeleteTextures(1, &t.id);
    glDeleteBuffers(1, &m_InstanceBuffer);
    glDeleteVertexArrays(1, &m_EmptyVao);
    glDeleteVertexArrays(1, &m_OverlayVao);
    glDeleteBuffers(1, &m_OverlayVbo);
    glDeleteBuffers(1, &m_OverlayIbo);
}

void GLDevice::SetTargetSize(int width, int height) {
    // At least one pixel each way, so a window shrunk to nothing still has a viewport and
    // something to read back.
    m_Width = std::max(width, 1);
    m_Height = std::max(height, 1);
}

Vec2 GLDevice::TargetSize() const { return {static_cast<float>(m_Width), static_cast<float>(m_Height)}; }

void GLDevice::FreeReleased() {
    // A released id does not say whether it was a mesh or a texture, so both maps are tried; an id
    // in neither has no copy here.
    for (uint64_t id : TakeReleasedResources()) {
        if (auto m = m_Meshes.find(id); m != m_Meshes.end()) {
            Delete(m->second);
            m_Meshes.erase(m);
        }
        if (auto t = m_Textures.find(id); t != m_Textures.end()) {
            glDeleteTextures(1, &t->second.id);
            m_Textures.erase(t);
        }
    }
}

// OpenGL ignores the name 0 when deleting, so a vertex array that was not created needs no test.
void GLDevice::Delete(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.instancedVao);
    glDeleteVertexArrays(1, &gpu.plainVao);
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteBuffers(1, &gpu.ibo);
}

void GLDevice::BeginFrame(uint64_t) {
    FreeReleased();
    glViewport(0, 0, m_Width, m_Height);
    // glClear obeys the depth mask: with writes off the depth buffer would keep the last frame's
    // values.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Triangles that wind clockwise on screen are the front ones; a mesh wound the other way
    // disappears where culling is on.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
}

GLDevice::GpuMesh& GLDevice::Upload(const Mesh& mesh) {
    GpuMesh& gpu = m_Meshes[mesh.id()];
    if (gpu.version == mesh.version()) return gpu;
    // The buffer names survive later uploads, so vertex arrays already pointing at them stay valid
    // when the mesh changes.
    if (!gpu.vbo) {
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
    }
    const std::vector<Vertex> vertices = Interleave(mesh);
    // The index buffer binding belongs to the bound vertex array. Without this unbinding, the
    // upload below would swap the indices of whichever mesh or overlay was bound last.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles().size() * sizeof(uint32_t)),
                 mesh.triangles().data(), GL_STATIC_DRAW);
    gpu.indexCount = static_cast<GLsizei>(mesh.triangles().size());
    gpu.version = mesh.version();
    return gpu;
}

namespace {
void BindVertexAttributes(GLuint vbo, GLuint ibo) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
    // Colour takes location 12 because 3 to 11 belong to the instance data.
    glEnableVertexAttribArray(12);
    glVertexAttribPointer(12, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
}
}  // namespace

// The array for draws without instancing, made on first use. It is bound here only when new, so
// callers bind the result themselves.
GLuint GLDevice::PlainVao(GpuMesh& gpu) {
    if (!gpu.plainVao) {
        glGenVertexArrays(1, &gpu.plainVao);
        glBindVertexArray(gpu.plainVao);
        BindVertexAttributes(gpu.vbo, gpu.ibo);
    }
    return gpu.plainVao;
}

GLuint GLDevice::InstancedVao(GpuMesh& gpu) {
    if (!gpu.instancedVao) {
        glGenVertexArrays(1, &gpu.instancedVao);
        glBindVertexArray(gpu.instancedVao);
        BindVertexAttributes(gpu.vbo, gpu.ibo);
        // Locations 3 to 11 advance once an instance, not once a vertex. Their pointers are not
        // set here: PointInstanceAttributes must do it before each draw.
        for (GLuint a = 3; a <= 11; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
    }
    return gpu.instancedVao;
}

// Returns the texture's name without promising that it is bound: an up-to-date copy returns early.
// An upload binds it to the active unit, so callers select the unit first.
GLuint GLDevice::Upload(const Texture& texture) {
    GpuTexture& gpu = m_Textures[texture.id()];
    if (gpu.version == texture.version()) return gpu.id;
    if (!gpu.id) glGenTextures(1, &gpu.id);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    // Rows are packed without gaps. Under the default alignment of 4, an Alpha8 row of 5 pixels
    // would be read as 8 bytes and the picture would skew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool alpha = texture.format() == TextureFormat::Alpha8;
    // The first row in memory lands at v = 0, so v runs down from the top of the picture.
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, texture.width(), texture.height(), 0,
                 alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    texture.blendMipmaps() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps filtering at one edge from mixing in pixels of the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gpu.version = texture.version();
    return gpu.id;
}

void GLDevice::Clear(const FrameConstants& k) {
    glDepthMask(GL_TRUE);
    switch (k.clear) {
        // The sky paints what the opaque draws leave uncovered, after them.
        case CameraClear::Sky:
        case CameraClear::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClear::SolidColor:
            glClearColor(k.background.r, k.background.g, k.background.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Nothing: break;
    }
}

void GLDevice::DrawSky(const FrameConstants& k) {
    const bool gradient = k.sky.mode == SkyMode::Gradient;
    // The depth test limits the sky to pixels the opaque draws left uncovered, and GL_LEQUAL also
    // accepts a depth equal to the cleared one.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    m_Sky->Use();
    m_Sky->Set("uRayBasis", RayBasis(k));
    // A plain sky is a gradient with the same colour at both ends, so one shader serves both
    // modes.
    m_Sky->Set("uTop", Rgb(gradient ? k.sky.topColor : k.sky.color));
    m_Sky->Set("uBottom", Rgb(gradient ? k.sky.bottomColor : k.sky.color));
    glBindVertexArray(m_EmptyVao);
    // No vertex data is bound, so the shader has to form its single triangle from the vertex
    // index.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

// Sets the camera and fog values that the mesh and text programs share; callers make the program
// current first. The light itself is set in SetPassUniforms.
void GLDevice::SetLighting(GLProgram& program, const FrameConstants& k) {
    program.Set("uViewProjection", k.viewProjection);
    program.Set("uCameraPosition", k.cameraPosition);
    program.Set("uFogColor", Rgb(k.fog.color));
    program.Set("uFogTerms", FogTerms(k.fog));
}

void GLDevice::DrawPass(const CameraPass& pass) {
    const FrameConstants& k = pass.constants;
    Clear(k);
    UploadInstances(pass.instances);
    SetPassUniforms(k);
    // Batches must arrive with the opaque ones first: the first blended one splits the list. The
    // sky goes between the halves, so that it is shaded only where it shows and blended surfaces
    // have it behind them.
    const auto firstTransparent = std::find_if(pass.batches.begin(), pass.batches.end(),
                                               [](const Batch& b) { return IsBlended(b.shader); });
    DrawBatches(pass.batches.begin(), firstTransparent);
    Flush();
    if (k.clear == CameraClear::Sky) DrawSky(k);
    DrawBatches(firstTransparent, pass.batches.end());
    DrawTexts(pass);
}

// Hands the queued commands to the driver without waiting for them to finish, and starts the
// triangle count again.
void GLDevice::Flush() {
    glFlush();
    m_QueuedTriangles = 0;
}

void GLDevice::UploadInstances(const std::vector<InstanceData>& instances) {
    const size_t bytes = instances.size() * sizeof(InstanceData);
    glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
    // A fresh store each pass, so the driver never waits for draws still reading the old one.
    if (bytes > m_InstanceCapacity) m_InstanceCapacity = std::max(bytes, m_InstanceCapacity * 2);
    // The whole capacity is allocated, not just the bytes in use. It at least doubles when it
    // grows: with 1000 bytes held, a need for 1100 gives 2000.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_InstanceCapacity), nullptr, GL_STREAM_DRAW);
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

void GLDevice::SetPassUniforms(const FrameConstants& k) {
    // A program keeps its own uniforms, so all four get theirs once a pass, and DrawBatches can
    // switch between them without setting any.
    for (GLProgram* lit : {m_Lit.get(), m_LitDetail.get()}) {
        lit->Use();
        SetLighting(*lit, k);
        lit->Set("uLightDirection", k.lightDirection);
        lit->Set("uLightColor", Rgb(k.lightColor) * k.lightIntensity);
        lit->Set("uAmbient", Rgb(k.ambient));
        // The floor of 0.1 keeps a zero or negative rim power from reaching the shader.
        lit->Set("uRim", Vec4(Rgb(k.rim.color) * k.rim.strength, std::max(k.rim.power, 0.1f)));
        lit->Set("uAlbedo", 0);
    }
    m_UnlitDetail->Use();
    SetLighting(*m_UnlitDetail, k);
    m_UnlitDetail->Set("uAlbedo", 0);
    m_Unlit->Use();
    SetLighting(*m_Unlit, k);
}

void GLDevice::DrawBatches(BatchIterator first, BatchIterator last) {
    if (first == last) return;
    m_Unlit->Use();
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // `current` and `blending` mirror the context, so that like batches in a row cost no switches.
    // They hold only because m_Unlit was made current above and blending is off on entry.
    const GLProgram* current = m_Unlit.get();
    bool blending = false;
    for (BatchIterator it = first; it != last; ++it) {
        const Batch& b = *it;
        const bool transparent = IsBlended(b.shader);
        if (transparent != blending) {
            blending = transparent;
            if (blending) glEnable(GL_BLEND);
            else glDisable(GL_BLEND);
            // Blended surfaces are tested against the depth of opaque ones but write none, so they
            // do not hide each other.
            glDepthMask(blending ? GL_FALSE : GL_TRUE);
        }
        if (blending) SetBlend(b.shader);
        const bool detail = NeedsDetail(b);
        const GLProgram* program = IsLit(b.shader) ? (detail ? m_LitDetail.get() : m_Lit.get())
                                                   : (detail ? m_UnlitDetail.get() : m_Unlit.get());
        if (program != current) (current = program)->Use();
        if (detail) glBindTexture(GL_TEXTURE_2D, Upload(b.texture ? *b.texture : *m_White));
        // Upload may unbind the vertex array, so it has to run before the array is bound.
        GpuMesh& gpu = Upload(*b.mesh);
        glBindVertexArray(InstancedVao(gpu));
        // Attribute pointers capture the buffer bound at the time, and the calls above may have
        // left the mesh's own bound, so the instance buffer is bound again for each batch.
        glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
        DrawInstances(gpu, b.first, b.count);
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// Splits a batch so that a flush comes about every kFlushTriangles triangles, counted across
// batches until the next flush.
void GLDevice::DrawInstances(const GpuMesh& gpu, uint32_t first, uint32_t count) {
    // At least 1, as a mesh without triangles would otherwise divide by zero below.
    const size_t perInstance = std::max<size_t>(static_cast<size_t>(gpu.indexCount) / 3, 1);
    while (count > 0) {
        const size_t left = kFlushTriangles > m_QueuedTriangles ? kFlushTriangles - m_QueuedTriangles : 0;
        // Rounded up, and at least one so that the loop advances. With a limit of 1000, 400 queued
        // and 250 an instance, room is (600 + 249) / 250 = 3, which queues 1150 and flushes.
        const size_t room = std::max<size_t>((left + perInstance - 1) / perInstance, 1);
        const auto n = static_cast<uint32_t>(std::min<size_t>(count, room));
        // OpenGL 3.3 has no draw call that takes a first instance, so the pointers move to it
        // instead.
        PointInstanceAttributes(first * sizeof(InstanceData));
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(n));
        first += n;
        count -= n;
        m_QueuedTriangles += n * perInstance;
        if (m_QueuedTriangles >= kFlushTriangles) Flush();
    }
}

// Expects the mesh's instanced vertex array and m_InstanceBuffer to be bound, since each pointer
// is stored in the one and refers to the other. `base` is the byte offset of the first instance to
// draw.
void GLDevice::PointInstanceAttributes(size_t base) {
    constexpr GLsizei stride = sizeof(InstanceData);
    // An attribute holds at most four floats, so the matrix takes four locations, one for each
    // column.
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(InstanceData, model) + c * sizeof(Vec4)));
    glVertexAttribPointer(7, 3, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(InstanceData, normal0)));
    glVertexAttribPointer(8, 3, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(InstanceData, normal1)));
    glVertexAttribPointer(9, 3, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(InstanceData, normal2)));
    glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(InstanceData, color)));
    glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(InstanceData, emission)));
}

void GLDevice::DrawTexts(const CameraPass& pass) {
    if (pass.texts.empty()) return;
    m_Text->Use();
    SetLighting(*m_Text, pass.constants);
    m_Text->Set("uAtlas", 0);
    glEnable(GL_DEPTH_TEST);
    // Without culling a label can be seen from behind too.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Depth writes stay off, so the empty parts of a glyph's quad do not hide what is drawn later.
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE0);
    for (const TextDraw& t : pass.texts) {
        if (t.mesh->triangles().empty()) continue;
        GpuMesh& gpu = Upload(*t.mesh);
        glBindTexture(GL_TEXTURE_2D, Upload(*t.atlas));
        m_Text->Set("uModel", t.model);
        m_Text->Set("uColor", t.color.ToVec4());
        glBindVertexArray(PlainVao(gpu));
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void GLDevice::DrawOverlay(OverlayList& overlay, Vec2 screenSize) {
    const size_t quads = overlay.quadCount();
    if (quads == 0) return;
    // Must precede the index upload below, which goes to the index buffer of the bound array.
    glBindVertexArray(m_OverlayVao);
    // The indices follow one fixed pattern, so they are rebuilt only when more quads are needed.
    // Quad 1 gets 4, 5, 6, 4, 6, 7: two triangles over its four vertices.
    if (quads > m_OverlayQuadCapacity) {
        m_OverlayQuadCapacity = std::max(quads, m_OverlayQuadCapacity * 2);
        std::vector<uint32_t> indices;
        indices.reserve(m_OverlayQuadCapacity * 6);
        for (uint32_t q = 0; q < m_OverlayQuadCapacity; ++q)
            for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_OverlayVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(overlay.vertices.size() * sizeof(OverlayVertex)),
                 overlay.vertices.data(), GL_STREAM_DRAW);
    m_Overlay->Use();
    m_Overlay->Set("uScreen", screenSize);
    m_Overlay->Set("uTexture", 0);
    // With no depth test the order of the runs decides what lies on top: later ones cover earlier
    // ones.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    for (const OverlayRun& run : overlay.runs) {
        const Texture& texture = run.texture ? *run.texture : *m_White;
        glBindTexture(GL_TEXTURE_2D, Upload(texture));
        m_Overlay->Set("uAlphaOnly", texture.format() == TextureFormat::Alpha8 ? 1 : 0);
        // Six indices a quad, four bytes each: a run from quad 3 starts at index 18, byte 72.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * 6), GL_UNSIGNED_INT,
                       Offset(run.firstQuad * 6 * sizeof(uint32_t)));
    }
    glDisable(GL_BLEND);
}

std::vector<uint8_t> GLDevice::ReadPixels(int& width, int& height) const {
    width = m_Width;
    height = m_Height;
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Call this before the buffers are swapped, as a swap leaves the back buffer's contents
    // undefined.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> out(bottomUp.size());
    // OpenGL returns the bottom row first, while the result runs from the top: with a height of 3,
    // output row 0 comes from source row 2.
    for (int y = 0; y < height; ++y) {
        const uint8_t* src = bottomUp.data() + static_cast<size_t>(height - 1 - y) * row;
        std::copy(src, src + row, out.data() + static_cast<size_t>(y) * row);
    }
    // Blended draws also change the target's alpha, so it is set to opaque; otherwise the picture
    // could come out partly see-through.
    for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;
    return out;
}

}  // namespace Engine::Render
