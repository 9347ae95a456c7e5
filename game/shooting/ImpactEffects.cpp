#include "game/shooting/ImpactEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include <deque>
#include <string>
#include <unordered_map>

namespace Corvane::Game {

namespace {

struct Played {
    Engine::Ref<Engine::GameObject> copy;
    double at;
};

// The copies of each template in the order they last played, so the first is the likeliest done.
// A scene that goes takes its copies along; their references then read empty.
std::deque<Played>& CopiesOf(const std::string& effect) {
    static std::unordered_map<std::string, std::deque<Played>> copies;
    return copies[effect];
}

// The oldest copy when it is done; copies gone with their scene or past their lifetime are dropped.
Engine::GameObject* TakeDone(std::deque<Played>& copies, double now, float lifetime) {
    while (!copies.empty()) {
        Engine::GameObject* oldest = copies.front().copy.Get();
        if (oldest && !oldest->IsPendingDestroy() && !oldest->activeSelf()) {
            copies.pop_front();
            return oldest;
        }
        if (oldest && now - copies.front().at < lifetime) return nullptr;
        if (oldest) Engine::Destroy(oldest);
        copies.pop_front();
    }
    return nullptr;
}

}  // namespace

void ImpactEffects::Play(const Engine::TemplateRef& effect, Engine::Vec3 position, Engine::Quat facing, float lifetime) {
    std::deque<Played>& copies = CopiesOf(effect.name);
    const double now = Engine::Time::timeAsDouble();
    Engine::GameObject* copy = TakeDone(copies, now, lifetime);
    if (copy) {
        copy->transform()->SetPositionAndRotation(position, facing);
        copy->SetActive(true);
    } else {
        copy = Engine::Instantiate(effect, position, facing);
    }
    copies.push_back({copy, now});
}

}  // namespace Corvane::Game
