#pragma once

namespace Engine {
class Collider;
class GameObject;
}  // namespace Engine

namespace Corvane::Game {

// A passed gate that is not taken breaks: it stops catching anything, its face goes and its loose
// pieces appear in its place (thrown apart when they carry a Fracture).
class GateBreaking {
public:
    static void Break(Engine::Collider* ownCollider, Engine::GameObject* visible, Engine::GameObject* fractures);
};

}  // namespace Corvane::Game
