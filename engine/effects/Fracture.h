#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialProperties.h"
#include <memory>
#include <vector>

namespace Engine {

class Renderer;

// How pieces leave at the end of their life: shrinking to nothing, or fading out.
enum class PieceFade { Shrink, Fade };

// Breaks its object into pieces when asked. The pieces are the children of `pieces` (authored in a
// template, hidden until then), or else `shardCount` boxes cut from the bounds of the object's mesh.
// On Break the object's own renderers and colliders are switched off, the pieces are set loose in the
// scene with rigid bodies, thrown outwards and spun; over the last `fadeDuration` of `pieceLifetime`
// seconds they shrink or fade, then are removed: made ones destroyed, authored ones put back hidden,
// so Restore (or a pool's next use) can break the object again.
class Fracture final : public Component {
    VR_COMPONENT(Fracture)
public:
    Ref<GameObject> pieces;
    int32_t shardCount = 8;
    float outwardSpeed = 4;  // metres per second, each piece a little faster or slower
    float spin = 6;          // largest angular speed about each axis, radians per second
    float pieceLifetime = 2;
    float fadeDuration = 0.5f;
    PieceFade fade = PieceFade::Shrink;

    void Reflect(Reflector& r) override;
    void Update() override;
    // Pieces still flying go with it: authored ones back into their holder, made ones destroyed.
    void OnDisable() override;

    // Does nothing while already broken.
    void Break();
    // Removes any pieces still flying and shows the object whole again.
    void Restore();
    bool isBroken() const { return m_Broken; }
    // The pieces still flying, in order.
    std::vector<GameObject*> livePieces() const;

private:
    struct Piece {
        Ref<GameObject> object;
        bool made = false;
        Vec3 localPosition{0}, localScale{1};
        Quat localRotation{1, 0, 0, 0};
        // An authored piece's own material and overrides, given back after its fade.
        Ref<Material> material;
        MaterialProperties overrides;
        bool wearsTwin = false;
    };

    static Piece PieceOf(GameObject& go, bool made);
    void Hide();
    void Show();
    void LoosenAuthored(GameObject& holder);
    void MakeShards();
    void Launch(GameObject& piece, Vec3 centre);
    void FadeAll(float amount);
    void FadeOne(Piece& piece, float amount);
    Material& FadingTwin(const Material& original);
    void RemovePieces();

    std::vector<Piece> m_Pieces;
    std::vector<Ref<Component>> m_Hidden;
    std::vector<std::pair<const Material*, std::unique_ptr<Material>>> m_Twins;
    bool m_Broken = false;
    float m_Age = 0;
};

}  // namespace Engine

VR_ENUM(Engine::PieceFade, VR_ENUM_VALUE(Shrink), VR_ENUM_VALUE(Fade));
