/*
 * Turns the passes it is handed into a record that can be searched by name. BeginFrame empties the
 * previous record, each DrawPass appends one pass, and DrawOverlay takes over the quad list.
 * Recorded draws hold copied names, values and matrices, so they can be read without the meshes
 * and materials they came from.
 */
#include "engine/render/NullBackend.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLabel.h"

namespace Engine::Render {

const RecordedDraw* RecordedPass::Find(const std::string& object) const {
    for (const RecordedDraw& d : draws)
        if (d.object == object) return &d;
    return nullptr;
}

const RecordedPass* FrameRecord::Find(const std::string& camera) const {
    for (const RecordedPass& p : passes)
        if (p.camera == camera) return &p;
    return nullptr;
}

Vec2 NullBackend::TargetSize() const { return Screen::size(); }

void NullBackend::BeginFrame(uint64_t frame) {
    m_Record.frame = frame;
    // Pointers returned by either Find lead into these lists and end here.
    m_Record.passes.clear();
    m_Record.overlay.Clear();
}

void NullBackend::DrawPass(const CameraPass& pass) {
    RecordedPass& out = m_Record.passes.emplace_back();
    out.camera = pass.camera->name();
    out.constants = pass.constants;
    out.batches = pass.batches.size();
    out.culled = pass.culled;
    out.draws.reserve(pass.items.size());
    for (size_t i = 0; i < pass.items.size(); ++i) {
        const DrawItem& item = pass.items[i];
        // Reads the renderer of each item, which billboards lack, so the passes must be built with
        // billboards off. Three indices make a triangle: 36 are recorded as 12.
        out.draws.push_back({item.renderer->name(), item.mesh->name(), item.mesh->triangles().size() / 3,
                             item.material->path(), item.material->shader(),
                             item.material->properties().Merged(item.renderer->overrides()), pass.instances[i].model});
    }
    for (const TextDraw& t : pass.texts) out.texts.push_back({t.label->name(), t.label->text(), t.color, t.model});
}

// Swapped rather than copied: the caller clears what it gets back, keeping both lists' storage.
void NullBackend::DrawOverlay(OverlayList& overlay, Vec2) { std::swap(m_Record.overlay, overlay); }

}  // namespace Engine::Render
