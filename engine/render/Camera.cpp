/*
 * Turns a camera's settings and transform into view and projection matrices, and converts points
 * between world and screen through those same matrices. Enabled cameras register in a shared list,
 * which main() and allCameras() read, so a disabled camera is found by neither. RunPreRender and
 * RunPostRender notify listeners around the drawing of one camera.
 */
#include "engine/render/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

VR_REGISTER_COMPONENT(Camera);

namespace {
LiveList<Camera>& Cameras() {
    static LiveList<Camera> list;
    return list;
}

// A height of zero gives a square aspect instead of a division by zero.
float Aspect(Vec2 screen) { return screen.y > 0 ? screen.x / screen.y : 1.0f; }
}  // namespace

void Camera::Reflect(Reflector& r) {
    r.Field("projection", m_Projection);
    r.Field("fieldOfView", m_FieldOfView);
    r.Field("orthographicSize", m_OrthographicSize);
    r.Field("nearClipPlane", m_Near);
    r.Field("farClipPlane", m_Far);
    r.Field("depth", m_Depth);
    r.Field("clearFlags", m_Clear);
    r.Field("backgroundColor", m_Background);
    r.Field("cullingMask", m_CullingMask);
}

void Camera::OnEnable() { Cameras().Add(this, m_LiveIndex); }
void Camera::OnDisable() { Cameras().Remove(m_LiveIndex); }

Camera* Camera::main() {
    for (Camera* c : Cameras().items())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Cameras().items(); }

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    m_Near = nearPlane;
    m_Far = farPlane;
}

Mat4 Camera::worldToCameraMatrix() const {
    const Vec3 eye = transform()->position();
    const Quat rotation = transform()->rotation();
    // Left-handed, so points in front of the camera have positive view z; projectionMatrix uses
    // the matching LH forms, and the two must change together.
    return glm::lookAtLH(eye, eye + rotation * kForward, rotation * kUp);
}

Mat4 Camera::projectionMatrix(float aspect) const {
    if (m_Projection == CameraProjection::Orthographic) {
        // Size 5 at aspect 2 makes a view 10 units high and 20 wide.
        const float h = m_OrthographicSize, w = h * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, m_Near, m_Far);
    }
    return glm::perspectiveLH_NO(glm::radians(m_FieldOfView), aspect, m_Near, m_Far);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 screen = Screen::size();
    const Vec4 clip = projectionMatrix(Aspect(screen)) * worldToCameraMatrix() * Vec4(world, 1);
    // In perspective, w is the distance along the forward axis. It is negative behind the camera,
    // which mirrors x and y there, so callers should look at the sign of the returned z first.
    const Vec3 ndc = Vec3(clip) / clip.w;
    const float distance = glm::dot(world - transform()->position(), transform()->forward());
    // NDC y points up and screen y down, hence the flip: on a 1920x1080 screen NDC (0, 0) becomes
    // (960, 540), and NDC y = 1 becomes row 0.
    return {(ndc.x * 0.5f + 0.5f) * screen.x, (0.5f - ndc.y * 0.5f) * screen.y, distance};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 size = Screen::size();
    const Vec2 ndc{screen.x / size.x * 2 - 1, 1 - screen.y / size.y * 2};
    const Mat4 inverse = glm::inverse(projectionMatrix(Aspect(size)) * worldToCameraMatrix());
    // Two points on the pixel's ray, then the one at the asked distance along the forward axis.
    Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
    Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
    const Vec3 a = Vec3(nearPoint) / nearPoint.w, b = Vec3(farPoint) / farPoint.w;
    const Vec3 forward = transform()->forward();
    const Vec3 eye = transform()->position();
    const float da = glm::dot(a - eye, forward), db = glm::dot(b - eye, forward);
    // Distances are measured along forward, not along the ray, which makes this the inverse of
    // WorldToScreenPoint. With planes at 0.3 and 1000, z = 10 gives (10 - 0.3) / 999.7, about
    // 0.0097 of the way from a to b.
    return a + (b - a) * ((screen.z - da) / (db - da));
}

namespace {
// Gathered first, so a hook that adds a component does not disturb the walk.
std::vector<CameraHooks*> HooksOn(GameObject& go) {
    std::vector<CameraHooks*> out;
    for (auto& c : go.components())
        if (auto* hooks = c->As<CameraHooks>(); hooks && c->isActiveAndEnabled()) out.push_back(hooks);
    return out;
}
}  // namespace

void Camera::RunPreRender() {
    onPreRender.Invoke(*this);
    // The hooks are picked after the callbacks have run, so their enabled state reflects what
    // those callbacks did.
    for (CameraHooks* hooks : HooksOn(*gameObject())) hooks->OnPreRender(*this);
}

void Camera::RunPostRender() {
    onPostRender.Invoke(*this);
    for (CameraHooks* hooks : HooksOn(*gameObject())) hooks->OnPostRender(*this);
}

}  // namespace Engine
