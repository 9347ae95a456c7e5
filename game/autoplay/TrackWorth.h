#pragma once
#include <cstdint>

namespace Corvane::Game {

class Interactable;
struct ShootData;

// What sort of track object the bot is looking at, told once when it first sees the object, so that
// every later look reads the object's state without asking its type again.
enum class TrackKind : uint8_t {
    Ignored,
    ValueGate,
    Gate,
    RingGate,
    RingClone,
    BuffGate,
    SpreadGate,
    Obstacle,
    Card,
    Pipe,
    Pickup,
    Block,
    Reward,
};

TrackKind KindOf(const Interactable& object);

// What running into the object is worth now, as a player reads it off the track (positive to aim
// for, negative to stay away from); `shot` is the run's shot, against which a reward is judged.
float WorthOf(TrackKind kind, const Interactable& object, const ShootData& shot);

}  // namespace Corvane::Game
