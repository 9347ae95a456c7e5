/*
 * Owns the ImGui context and its OpenGL backend, created on the first draw and freed by Shutdown
 * or the destructor. The input object doubles as the mark that both exist, so repeated calls are
 * harmless.
 */
#include "engine/services/DebugPanelView.h"
#include "engine/core/Screen.h"
#include "engine/services/DebugPanelWidgets.h"
#include <algorithm>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

namespace Engine {

DebugPanelView::~DebugPanelView() { Shutdown(); }

void DebugPanelView::Begin() {
    if (m_Input) return;
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // No file name, so ImGui doesn't save window layout.
    io.IniFilename = nullptr;
    // 192 dpi doubles the font; 48 dpi keeps it at 1.
    io.FontGlobalScale = std::clamp(Screen::dpi() / 96.0f, 1.0f, 3.0f);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    m_Input = std::make_unique<DebugPanelInput>();
}

void DebugPanelView::Shutdown() {
    if (!m_Input) return;
    // The backend goes first, as it needs the context.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext();
    m_Input.reset();
}

bool DebugPanelView::Draw(const std::vector<DebugCategory>& categories, Vec2 framebufferSize) {
    Begin();
    m_Input->Feed(framebufferSize);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    const bool open = DrawDebugPanelWindow(categories);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    return open;
}

}  // namespace Engine
