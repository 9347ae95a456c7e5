#include "game/autoplay/TrackWorth.h"
#include "game/shooting/ShootData.h"
#include "game/simulation/SimulationArea.h"
#include "game/simulation/SimulationAreaReward.h"
#include "game/simulation/SimulationCollectible.h"
#include "game/track/Collectible.h"
#include "game/track/CollectibleSoldierCard.h"
#include "game/track/EvolveCollectible.h"
#include "game/track/GateBuff.h"
#include "game/track/GateDefault.h"
#include "game/track/GateDoubleTriple.h"
#include "game/track/GateRingClone.h"
#include "game/track/GateRingDefault.h"
#include "game/track/Obstacle.h"
#include "game/track/ObstacleGateLock.h"
#include <algorithm>

namespace Corvane::Game {

namespace {

constexpr float kShootAt = 0.3f;   // worth lining up to shoot at (a lock, a bar to fill), not a detour
constexpr float kUnknown = 0.5f;   // a question gate hides its value until shot
constexpr float kGate = 1.5f;
constexpr float kBlock = 5;        // while it holds layers nothing else in the area pays as much
constexpr float kReward = 2;       // and one more for every band the gauge needed to open it

float ValueWorth(float value) { return value > 0 ? 1 + value * 0.1f : -1; }

bool Widens(int32_t spread, int32_t widest) { return spread < widest; }

float RingWorth(const GateRingDefault& gate) {
    if (gate.m_UseLockObstacle) return kShootAt;
    return gate.m_IsQuestionGate ? kUnknown : ValueWorth(gate.m_Value);
}

float SpreadWorth(const GateDoubleTriple& gate, const ShootData& shot) {
    if (gate.m_UseLockObstacle) return kShootAt;
    if (gate.m_IsQuestionGate) return kUnknown;
    return Widens(shot.m_Spread, gate.m_GateType == DoubleOrTriple::Triple ? 3 : 2) ? kGate : 0;
}

float BuffWorth(const GateBuff& gate, const ShootData& shot) {
    if (gate.m_UseLockObstacle) return kShootAt;
    return static_cast<float>(gate.m_CurrentLevel) > shot.m_Buff ? kGate : kShootAt;
}

// Whether the reward would change anything on this run.
bool Pays(SimulationRewardType type, const ShootData& shot) {
    switch (type) {
        case SimulationRewardType::Capacity: return shot.m_MaxCapacity < SimulationAreaReward::kMaxCapacity;
        case SimulationRewardType::Double: return Widens(shot.m_Spread, 2);
        case SimulationRewardType::Triple: return Widens(shot.m_Spread, 3);
        default: return true;
    }
}

// An open gate is better the fuller the gauge had to be to open it.
float RewardWorth(const SimulationAreaReward& gate, const ShootData& shot) {
    const SimulationArea* area = gate.m_SimArea.Get();
    if (!area || area->m_Touched || !gate.IsOpen() || !Pays(gate.rewardType, shot)) return 0;
    const auto& gates = area->m_Rewards;
    const auto band = std::find(gates.begin(), gates.end(), &gate) - gates.begin();
    return kReward + static_cast<float>(band);
}

float BlockWorth(const SimulationCollectible& block) { return block.finish || block.m_TotalHP <= 0 ? 0 : kBlock; }

template <class T>
const T& As(const Interactable& object) {
    return static_cast<const T&>(object);
}

}  // namespace

TrackKind KindOf(const Interactable& object) {
    if (dynamic_cast<const SimulationCollectible*>(&object)) return TrackKind::Block;
    // Deaf to the runner, like the reward gates' carriers: running into it does nothing.
    if (object.m_InteractionTags.empty()) return TrackKind::Ignored;
    if (dynamic_cast<const SimulationAreaReward*>(&object)) return TrackKind::Reward;
    if (dynamic_cast<const GateDefault*>(&object)) return TrackKind::ValueGate;
    if (dynamic_cast<const Gate*>(&object)) return TrackKind::Gate;
    if (dynamic_cast<const GateRingDefault*>(&object)) return TrackKind::RingGate;
    if (dynamic_cast<const GateRingClone*>(&object)) return TrackKind::RingClone;
    if (dynamic_cast<const GateBuff*>(&object)) return TrackKind::BuffGate;
    if (dynamic_cast<const GateDoubleTriple*>(&object)) return TrackKind::SpreadGate;
    // A gate's lock is shot away, not run into.
    if (dynamic_cast<const ObstacleGateLock*>(&object)) return TrackKind::Ignored;
    if (dynamic_cast<const Obstacle*>(&object)) return TrackKind::Obstacle;
    if (dynamic_cast<const CollectibleSoldierCard*>(&object)) return TrackKind::Card;
    if (dynamic_cast<const EvolveCollectible*>(&object)) return TrackKind::Pipe;
    if (dynamic_cast<const Collectible*>(&object)) return TrackKind::Pickup;
    return TrackKind::Ignored;
}

float WorthOf(TrackKind kind, const Interactable& object, const ShootData& shot) {
    if (object.m_State != Interactable::State::None) return 0;
    switch (kind) {
        case TrackKind::Ignored: return 0;
        case TrackKind::ValueGate: return ValueWorth(As<GateDefault>(object).m_Value);
        case TrackKind::Gate: return As<Gate>(object).m_UseLockObstacle ? kShootAt : kGate;
        case TrackKind::RingGate: return RingWorth(As<GateRingDefault>(object));
        case TrackKind::RingClone: return ValueWorth(As<GateRingClone>(object).m_Value);
        case TrackKind::BuffGate: return BuffWorth(As<GateBuff>(object), shot);
        case TrackKind::SpreadGate: return SpreadWorth(As<GateDoubleTriple>(object), shot);
        case TrackKind::Obstacle: return -2;
        case TrackKind::Card: return 0.8f;
        case TrackKind::Pipe: return 0.6f;
        case TrackKind::Pickup: return 0.5f;
        case TrackKind::Block: return BlockWorth(As<SimulationCollectible>(object));
        case TrackKind::Reward: return RewardWorth(As<SimulationAreaReward>(object), shot);
    }
    return 0;
}

}  // namespace Corvane::Game
