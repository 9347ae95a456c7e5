#pragma once
#include "engine/render/Backend.h"
#include "engine/render/gl/GLProgram.h"
#include <epoxy/gl.h>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine::Render {

// The OpenGL 3.3 core backend. Needs the window's context current for its whole life; meshes and
// textures are uploaded on first use and again after they change.
class GLDevice final : public Backend {
public:
    GLDevice();
    ~GLDevice() override;
    GLDevice(const GLDevice&) = delete;
    GLDevice& operator=(const GLDevice&) = delete;

    void SetTargetSize(int width, int height);
    Vec2 TargetSize() const override;
    void BeginFrame(uint64_t frame) override;
    void DrawPass(const CameraPass& pass) override;
    void DrawOverlay(OverlayList& overlay, Vec2 screenSize) override;
    void EndFrame() override {}

    // The picture drawn so far: opaque RGBA rows from the top.
    std::vector<uint8_t> ReadPixels(int& width, int& height) const;

private:
    struct GpuMesh {
        GLuint vbo = 0, ibo = 0;
        GLuint instancedVao = 0, plainVao = 0;
        GLsizei indexCount = 0;
        uint32_t version = 0;
    };
    struct GpuTexture {
        GLuint id = 0;
        uint32_t version = 0;
    };

    GpuMesh& Upload(const Mesh& mesh);
    GLuint InstancedVao(GpuMesh& gpu);
    GLuint PlainVao(GpuMesh& gpu);
    static void Delete(GpuMesh& gpu);
    GLuint Upload(const Texture& texture);
    void FreeReleased();
    void Clear(const FrameConstants& k);
    void DrawSky(const FrameConstants& k);
    void SetLighting(GLProgram& program, const FrameConstants& k);
    void SetPassUniforms(const FrameConstants& k);
    // Hands the draws so far to the driver. A software driver then rasterises them on its worker
    // threads while this thread goes on transforming and setting up the next batches.
    void Flush();
    void UploadInstances(const std::vector<InstanceData>& instances);
    using BatchIterator = std::vector<Batch>::const_iterator;
    void DrawBatches(BatchIterator first, BatchIterator last);
    // Instanced draws of the bound mesh, cut where the queued triangles reach the next flush.
    void DrawInstances(const GpuMesh& gpu, uint32_t first, uint32_t count);
    // The instance attributes of the bound mesh, read from `base` bytes into the instance buffer.
    void PointInstanceAttributes(size_t base);
    void DrawTexts(const CameraPass& pass);

    std::unique_ptr<GLProgram> m_Lit, m_Unlit, m_LitDetail, m_UnlitDetail, m_Sky, m_Text, m_Overlay;
    std::unordered_map<uint64_t, GpuMesh> m_Meshes;
    std::unordered_map<uint64_t, GpuTexture> m_Textures;
    static constexpr size_t kFlushTriangles = 2000;
    size_t m_QueuedTriangles = 0;  // drawn since the last flush
    GLuint m_InstanceBuffer = 0;
    size_t m_InstanceCapacity = 0;
    GLuint m_EmptyVao = 0;  // the sky's triangle comes from gl_VertexID alone
    GLuint m_OverlayVao = 0, m_OverlayVbo = 0, m_OverlayIbo = 0;
    size_t m_OverlayQuadCapacity = 0;
    std::unique_ptr<Texture> m_White;
    int m_Width = 1, m_Height = 1;
};

}  // namespace Engine::Render
