#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Listeners.h"
#include "engine/core/Reflect.h"
#include "engine/core/LiveList.h"
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

class Camera;

enum class CameraProjection { Perspective, Orthographic };
// What a camera does to the picture before it draws: the sky, a solid colour, depth only, nothing.
enum class CameraClear { Sky, SolidColor, DepthOnly, Nothing };

// A component on a camera's object that hears when that camera renders.
class CameraHooks {
public:
    virtual ~CameraHooks() = default;
    virtual void OnPreRender(Camera&) {}
    virtual void OnPostRender(Camera&) {}
};

// Sees the scene from its transform: looks along its forward axis with its up axis up. Cameras draw
// in order of depth, lowest first.
class Camera final : public Component {
    VR_COMPONENT(Camera)
public:
    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    // The first live camera tagged "MainCamera".
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    CameraProjection projection() const { return m_Projection; }
    void SetProjection(CameraProjection p) { m_Projection = p; }
    // Vertical, in degrees.
    float fieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    // Half the view's height in world units.
    float orthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    float nearClipPlane() const { return m_Near; }
    float farClipPlane() const { return m_Far; }
    void SetClipPlanes(float nearPlane, float farPlane);
    float depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    CameraClear clearFlags() const { return m_Clear; }
    void SetClearFlags(CameraClear clear) { m_Clear = clear; }
    Color backgroundColor() const { return m_Background; }
    void SetBackgroundColor(Color c) { m_Background = c; }
    LayerMask cullingMask() const { return m_CullingMask; }
    void SetCullingMask(LayerMask mask) { m_CullingMask = mask; }

    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix(float aspect) const;
    // Screen points are pixels of Screen::size(), y down, z the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    Listeners<Camera&> onPreRender;
    Listeners<Camera&> onPostRender;
    // Callbacks, then the CameraHooks components of this object.
    void RunPreRender();
    void RunPostRender();

private:
    template <class T>
    friend class LiveList;

    CameraProjection m_Projection = CameraProjection::Perspective;
    float m_FieldOfView = 60;
    float m_OrthographicSize = 5;
    float m_Near = 0.3f;
    float m_Far = 1000;
    float m_Depth = 0;
    CameraClear m_Clear = CameraClear::Sky;
    Color m_Background{0.19f, 0.3f, 0.47f, 1};
    LayerMask m_CullingMask{0xFFFFFFFFu};
    int m_LiveIndex = -1;
};

}  // namespace Engine

VR_ENUM(Engine::CameraProjection, VR_ENUM_VALUE(Perspective), VR_ENUM_VALUE(Orthographic));
VR_ENUM(Engine::CameraClear, VR_ENUM_VALUE(Sky), VR_ENUM_VALUE(SolidColor), VR_ENUM_VALUE(DepthOnly),
        VR_ENUM_VALUE(Nothing));
