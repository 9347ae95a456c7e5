/*
 * Drives a real camera from the virtual cameras. Each update picks a winner, starts or advances a
 * blend when needed, and writes the resulting position, rotation and field of view to this object.
 * The output is kept between updates, because an interrupted blend continues from it.
 */
#include "engine/render/CameraBrain.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace Engine {

VR_REGISTER_COMPONENT(CameraBrain);

namespace {
LiveList<CameraBrain>& Brains() {
    static LiveList<CameraBrain> list;
    return list;
}
}  // namespace

float CameraBlendDefinition::Weight(float elapsed) const {
    if (style == BlendStyle::Cut || time <= 0) return 1;
    const float t = Clamp01(elapsed / time);
    // The eased curve starts and ends with zero slope: a quarter of the way through, t = 0.25
    // gives 0.0625 * 2.5 = 0.156.
    return style == BlendStyle::Linear ? t : t * t * (3 - 2 * t);
}

CameraState BlendStates(const CameraState& from, const CameraState& to, float weight) {
    return {from.position + (to.position - from.position) * weight, glm::slerp(from.rotation, to.rotation, weight),
            from.fieldOfView + (to.fieldOfView - from.fieldOfView) * weight};
}

void CameraBrain::OnEnable() { Brains().Add(this, m_LiveIndex); }
void CameraBrain::OnDisable() { Brains().Remove(m_LiveIndex); }

const std::vector<CameraBrain*>& CameraBrain::Live() { return Brains().items(); }

VirtualCamera* CameraBrain::Choose() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : VirtualCamera::Live()) {
        // Among equal priorities the camera activated last wins.
        if (!best || v->priority() > best->priority() ||
            (v->priority() == best->priority() && v->activationOrder() > best->activationOrder()))
            best = v;
    }
    return best;
}

void CameraBrain::UpdateBrain(float deltaTime) {
    VirtualCamera* next = Choose();
    VirtualCamera* previous = m_Live.Get();
    if (next != previous) {
        // Weight(0) reaches 1 just for the Cut style or a time of zero or less, so this asks
        // whether the blend has any length.
        const bool cut = !previous || !next || m_DefaultBlend.Weight(0) >= 1;
        if (!cut) {
            // Cut short: the blend so far becomes a still picture to blend from.
            m_From = m_Blending ? nullptr : previous;
            // Must be read before m_Live and m_Output are overwritten below.
            m_FromState = m_Blending ? m_Output : previous->state();
        }
        m_Blending = !cut;
        m_Elapsed = 0;
        m_Live = next;
    } else if (m_Blending) {
        m_Elapsed += deltaTime;
        // A hair early, so a blend of whole frames ends on its last frame despite rounding.
        if (m_DefaultBlend.Weight(m_Elapsed + 1e-5f) >= 1) m_Blending = false;
    }
    // Without a live virtual camera the object stays where it was last put.
    if (!next) return;
    const CameraState target = next->UpdateState(deltaTime);
    if (m_Blending) {
        // The outgoing camera keeps updating during the blend. When m_From gives null, m_FromState
        // holds the frozen picture or the last state computed.
        if (VirtualCamera* from = m_From.Get()) m_FromState = from->UpdateState(deltaTime);
        m_Output = BlendStates(m_FromState, target, blendWeight());
    } else {
        m_Output = target;
    }
    Apply(m_Output);
}

void CameraBrain::Apply(const CameraState& state) {
    transform()->SetPosition(state.position);
    transform()->SetRotation(state.rotation);
    if (Camera* camera = GetComponent<Camera>()) camera->SetFieldOfView(state.fieldOfView);
}

}  // namespace Engine
