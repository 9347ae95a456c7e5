/*
 * Runs the per-frame render steps: camera brains first, then each camera in depth order, then the
 * overlay. Render chooses a backend, and DrawCamera has the frame builder fill a CameraPass that
 * the backend draws. Camera and brain callbacks go through Runtime's Guard. Statistics cover one
 * frame and start from zero in each Render.
 */
#include "engine/render/RenderModule.h"
#include "engine/content/Json.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/CameraBrain.h"
#include <algorithm>
#include <chrono>

namespace Engine::Render {

VR_REGISTER_MODULE(RenderModule, RenderModule::kOrder);

namespace {
using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}
}  // namespace

void RenderModule::AfterLateUpdate() {
    const auto brains = CameraBrain::Live();
    for (CameraBrain* brain : brains)
        Runtime::Get().Guard(*brain, "UpdateBrain", [brain] { brain->UpdateBrain(Time::deltaTime()); });
}

void RenderModule::Render() {
    m_Stats = {};
    m_Cameras = Camera::allCameras();
    // Works on a copy of the camera list. The stable sort keeps cameras of equal depth in their
    // listed order, so their layering does not flicker between frames.
    std::stable_sort(m_Cameras.begin(), m_Cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    if (!FramesAreDrawn()) {
        // Nothing would look at the frame; the cameras' hooks still run as they would.
        for (Camera* camera : m_Cameras) RunCameraHooks(*camera);
        // Cleared on this path too, or the quads of undrawn frames would pile up.
        Overlay::Current().Clear();
        return;
    }
    Backend& backend = WindowBackend() ? *WindowBackend() : static_cast<Backend&>(m_Null);
    m_Builder.SetBillboards(&backend != &m_Null);
    backend.BeginFrame(Time::frameCount());
    // Only grows, so passes are reused from frame to frame. Resizing before the loop keeps each
    // pass reference valid while its camera draws.
    if (m_Passes.size() < m_Cameras.size()) m_Passes.resize(m_Cameras.size());
    for (size_t i = 0; i < m_Cameras.size(); ++i) DrawCamera(*m_Cameras[i], backend, m_Passes[i]);
    const auto start = Clock::now();
    backend.DrawOverlay(Overlay::Current(), Screen::size());
    m_Stats.submitMs += Ms(start, Clock::now());
    Overlay::Current().Clear();
    backend.EndFrame();
}

// Follows the same rule as DrawCamera: a camera that its pre-render hook switches off gets no
// post-render hook.
void RenderModule::RunCameraHooks(Camera& camera) {
    Runtime& runtime = Runtime::Get();
    runtime.Guard(camera, "OnPreRender", [&camera] { camera.RunPreRender(); });
    if (camera.isActiveAndEnabled()) runtime.Guard(camera, "OnPostRender", [&camera] { camera.RunPostRender(); });
}

void RenderModule::DrawCamera(Camera& camera, Backend& backend, CameraPass& pass) {
    Runtime& runtime = Runtime::Get();
    runtime.Guard(camera, "OnPreRender", [&camera] { camera.RunPreRender(); });
    // A pre-render hook may have switched its camera off.
    if (!camera.isActiveAndEnabled()) return;
    // The clock starts after the pre-render hook and stops before the post-render one, so hook
    // time counts in neither figure.
    const auto start = Clock::now();
    m_Builder.Build(camera, backend.TargetSize(), RenderSettings::Active(), pass);
    const auto built = Clock::now();
    backend.DrawPass(pass);
    m_Stats.prepareMs += Ms(start, built);
    m_Stats.submitMs += Ms(built, Clock::now());
    m_Stats.draws += pass.items.size();
    m_Stats.batches += pass.batches.size();
    m_Stats.culled += pass.culled;
    runtime.Guard(camera, "OnPostRender", [&camera] { camera.RunPostRender(); });
}

void RenderModule::ReadSceneSettings(Scene& scene, const nlohmann::json& sceneFile, const std::string& file) {
    const auto it = sceneFile.find("renderSettings");
    // A file without the section leaves the scene's settings as they are.
    if (it == sceneFile.end()) return;
    Content::ReadOptions options;
    options.file = file;
    options.fieldPrefix = "renderSettings.";
    Content::FromJson(*it, RenderSettings::Of(scene), options);
}

}  // namespace Engine::Render
