/*
 * Instantiates the ending ground from a preset: platforms go under one holder and obstacles under
 * another, both at local positions. OnEnable checks the preset and builds once; Start then stores
 * the origin for distance measurements and overwrites the obstacles' row health with values
 * counted back from the end. Child order in the holders matters: HighScoreController uses the
 * record as an index into the platforms, and the health pass walks the obstacles from last to
 * first.
 */
#include "game/level/RunnerEndingGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/Logger.h"
#include "game/data/PlayerData.h"
#include "game/data/RemoteVariables.h"
#include "game/level/EndingGroundController.h"
#include "game/track/ModuleDamageable.h"
#include "game/track/Obstacle.h"
#include <array>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(RunnerEndingGenerator);

namespace {
constexpr const char* kTag = "RunnerEndingGenerator";
// Three obstacles share each value, counted from the end of the ground.
constexpr std::array<int32_t, 14> kHealthFromEnd{100, 75, 50, 40, 35, 30, 25, 20, 16, 13, 10, 7, 5, 3};
// The table covers 14 × 3 = 42 obstacles, so from k = 42 on this value applies.
constexpr int32_t kHealthPastTable = 1;
constexpr float kInfiniteHealth = 9999;

// Collects the holder's children only if the list is empty; a list filled while building is taken
// as it is.
void Fill(std::vector<Engine::Ref<Engine::Transform>>& list, const Engine::Transform* holder) {
    if (!list.empty() || !holder) return;
    for (int i = 0; i < holder->childCount(); ++i) list.emplace_back(holder->GetChild(i));
}

// Entries whose object is already gone are skipped. The loop walks the list, not the holder's
// children, so destroying objects does not disturb it.
void DestroyAll(std::vector<Engine::Ref<Engine::Transform>>& list) {
    for (const auto& t : list)
        if (t) Engine::Destroy(t->gameObject());
    list.clear();
}
}  // namespace

void RunnerEndingGenerator::Reflect(Engine::Reflector& r) {
    r.Field("GeneratorPreset", GeneratorPreset);
    r.Field("ObstacleHolder", ObstacleHolder);
    r.Field("PlatformHolder", PlatformHolder);
    r.Field("startPos", startPos);
}

// Built once per scene: a second set would stand in the first.
void RunnerEndingGenerator::OnEnable() {
    // m_Built is set only after the check passes, so a component enabled without a usable preset
    // tries again the next time it is enabled.
    if (m_Built || !CanBuild()) return;
    m_Built = true;
    CreatePlatforms();
    CreateObjects();
}

void RunnerEndingGenerator::Start() {
    // SetHighscoreObject measures from this point, so it needs Start to have run; a value loaded
    // through reflection is replaced here.
    startPos = transform()->position();
    SetLastObstaclesHealth();
}

bool RunnerEndingGenerator::CanBuild() const {
    const Corvane::Game::GeneratorPreset* preset = GeneratorPreset.Get();
    const std::string where = gameObject()->Path();
    if (!preset) {
        Core::Logger::LogError(kTag, where + ": no GeneratorPreset; the ending ground is not built");
        return false;
    }
    // SelectCorrectEndingObject falls back to the last kind, and calling back() on an empty vector
    // is undefined, so an empty list must stop the build here.
    if (preset->EndingObjects.empty()) {
        Core::Logger::LogError(kTag, where + ": GeneratorPreset '" + preset->name() +
                                         "' has no EndingObjects; the ending ground is not built");
        return false;
    }
    return true;
}

void RunnerEndingGenerator::CreatePlatforms() {
    const Corvane::Game::GeneratorPreset& preset = *GeneratorPreset;
    float z = preset.EndingStartingPoint.z;
    for (int32_t i = 0; i < preset.ObjectRowCount; ++i) {
        // The step comes before placing, so the first platform stands one distance past the
        // starting point. Start 10, distance 5 and 3 rows give z = 15, 20 and 25, numbered 1 to 3.
        z += preset.DistanceBetweenPlatforms;
        InstantiatePlatform(Engine::Vec3(0, 0, z), i + 1, i == preset.ObjectRowCount - 1);
    }
}

void RunnerEndingGenerator::InstantiatePlatform(Engine::Vec3 pos, int32_t index, bool isLast) {
    const Corvane::Game::GeneratorPreset& preset = *GeneratorPreset;
    Engine::GameObject* platform = Engine::Instantiate(preset.PlatformObject, PlatformHolder.Get());
    platform->transform()->SetLocalPosition(pos);
    if (EndingGroundController* ground = platform->GetComponent<EndingGroundController>()) {
        ground->m_isLast = isLast;
        ground->IsLastCheck();
        // The index counts from 1, so ten platforms sample the gradient at 0.1, 0.2 and so on up
        // to 1.0, and the last gets its end colour. The casts avoid integer division, which would
        // give 0 for all but the last.
        const float at = static_cast<float>(index) / static_cast<float>(preset.ObjectRowCount);
        ground->ChangeColor(preset.ColorGradient.Evaluate(at), index);
        ground->SetColor();
    }
    m_Platforms.emplace_back(platform->transform());
}

void RunnerEndingGenerator::CreateObjects() {
    const Corvane::Game::GeneratorPreset& preset = *GeneratorPreset;
    const Engine::Vec3 start = preset.EndingStartingPoint;
    float z = start.z;
    for (int32_t row = 0; row < preset.ObjectRowCount; ++row) {
        const BaseEndingObject& kind = SelectCorrectEndingObject(row);
        // The distance is added before and after each row, so the gap between two rows is the sum
        // of both kinds' values. Kinds with 4 and then 6 stand at 4 and 4 + 4 + 6 = 14 past the
        // start. A row with no obstacles still takes up its space.
        z += kind.RowDistance;
        // The first stands at the start's x, the rest in pairs either side: -D, +D, -3D, +3D, …
        for (int32_t i = 0; static_cast<float>(i) < kind.ObjectPerRow; ++i) {
            const float d = kind.DistanceBetweenObjects;
            const float x = i == 0 ? start.x : i % 2 == 1 ? -static_cast<float>(i) * d : static_cast<float>(i - 1) * d;
            InstantiateObjects(Engine::Vec3(x, start.y, z), row, preset, kind);
        }
        z += kind.RowDistance;
    }
}

void RunnerEndingGenerator::InstantiateObjects(Engine::Vec3 pos, int32_t index, const Corvane::Game::GeneratorPreset& preset,
                                               const BaseEndingObject& baseEndingObject) {
    Engine::GameObject* object = Engine::Instantiate(baseEndingObject.ObjectTemplate, ObstacleHolder.Get());
    object->transform()->SetLocalPosition(pos);
    if (object->GetComponent<Obstacle>()) {
        if (ModuleDamageable* module = object->GetComponentInChildren<ModuleDamageable>(true)) {
            // Rows count from 0, so row 0 gets the start health; with 100 and 100 per row, row 2
            // gets 300. SetLastObstaclesHealth later replaces this for obstacles whose
            // m_ModuleDamageable is set.
            module->m_MaxHealth = preset.m_StartHealth + preset.m_AddHealthPerRow * static_cast<float>(index);
            module->m_Health = module->m_MaxHealth;
        }
    }
    m_Objects.emplace_back(object->transform());
}

const BaseEndingObject& RunnerEndingGenerator::SelectCorrectEndingObject(int32_t rowIndex) const {
    const std::vector<BaseEndingObject>& kinds = GeneratorPreset->EndingObjects;
    // Zero is a multiple of every number, so without this line row 0 would take the first kind
    // with a nonzero Frequency.
    if (rowIndex == 0) return kinds.back();
    // The first match wins, so list rarer kinds first. With frequencies 5, 2 and 0, row 10 takes
    // the first kind, row 4 the second and row 3 falls through to the last. The zero test also
    // prevents a division by zero.
    for (const BaseEndingObject& kind : kinds)
        if (kind.Frequency != 0 && rowIndex % kind.Frequency == 0) return kind;
    return kinds.back();
}

int32_t RunnerEndingGenerator::BaseHealthFromEnd(int32_t k) {
    // Integer division groups the places in threes: k = 0 to 2 give 100, k = 3 to 5 give 75, and k
    // = 41 gives 3.
    const auto group = static_cast<size_t>(k / 3);
    return group < kHealthFromEnd.size() ? kHealthFromEnd[group] : kHealthPastTable;
}

void RunnerEndingGenerator::SetLastObstaclesHealth() {
    const Engine::Transform* holder = ObstacleHolder.Get();
    if (!holder) return;
    const Data::PlayerData* player = Data::PlayerData::Instance();
    const Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    const int32_t loops = player ? player->m_Data->m_LevelLoopCount : 0;
    const int32_t added = remote ? remote->m_Parameters.m_LevelEndAddHealth : 0;
    const int32_t count = holder->childCount();
    for (int32_t k = 0; k < count; ++k) {
        // k = 0 is the holder's last child. A child skipped below for lack of an obstacle or
        // module still uses up its place in the count.
        const Obstacle* obstacle = holder->GetChild(count - 1 - k)->gameObject()->GetComponent<Obstacle>();
        ModuleDamageable* module = obstacle ? obstacle->m_ModuleDamageable.Get() : nullptr;
        if (!module) continue;
        // The loop share is the same for each obstacle: 2 loops with 10 added and k = 4 give 20 +
        // 75 = 95.
        const auto health = static_cast<float>(loops * added + BaseHealthFromEnd(k));
        module->m_MaxHealth = health;
        module->m_Health = health;
        if (!module->m_UseModule) continue;
        // Only the current health is raised for this type; m_MaxHealth keeps the computed value.
        if (module->m_HealhType == ModuleDamageable::HealthType::Infinity) module->m_Health = kInfiniteHealth;
        else if (module->m_HealhType == ModuleDamageable::HealthType::Health) module->m_Health = module->m_MaxHealth;
    }
}

void RunnerEndingGenerator::SetHighscoreObject(Engine::Transform* playerObject, float highScore) {
    // A player level with or behind the origin along z gets no marker, however far away it is.
    if (!playerObject || playerObject->position().z <= startPos.z) return;
    // Straight-line distance, not just z: 3 sideways and 4 forward count as 5.
    const float distance = glm::distance(playerObject->position(), startPos);
    if (distance > highScore) CreateHighScoreObject(playerObject->position().x, distance);
}

void RunnerEndingGenerator::CreateHighScoreObject(float xPos, float highScore) {
    const Corvane::Game::GeneratorPreset* preset = GeneratorPreset.Get();
    if (!preset) return;
    Engine::GameObject* marker = Engine::Instantiate(preset->HighScoreObject, transform());
    // The distance becomes the local z under this object. The marker joins neither m_Objects nor
    // m_Platforms.
    marker->transform()->SetLocalPosition(Engine::Vec3(xPos, 0, highScore));
}

// m_Built stays set, so enabling the component again does not rebuild; call CreateObjects for
// that.
void RunnerEndingGenerator::ClearObjects() {
    Fill(m_Objects, ObstacleHolder.Get());
    DestroyAll(m_Objects);
}

void RunnerEndingGenerator::ClearPlatforms() {
    Fill(m_Platforms, PlatformHolder.Get());
    DestroyAll(m_Platforms);
}

}  // namespace Corvane::Game
