/*
 * Copies the runner's parts into a modifier, starts its change as a routine and reads its
 * parameters with fallbacks.
 */
#include "game/runner/BaseModifier.h"
#include "game/runner/RunnerParts.h"

namespace Corvane::Game {

void BaseModifier::Setup() {
    RunnerParts::Above(*this).CopyTo(*this);
}

// The derived class's DOModify supplies the routine. Both arguments are moved into it, as it may
// run on after this call returns.
void BaseModifier::StartModify(ModifierParameters params, std::function<void()> callback) {
    StartRoutine(DOModify(std::move(params), std::move(callback)));
}

float BaseModifier::Number(const ModifierParameters& params, const char* key) {
    return params.Get<float>(key).value_or(0.0f);
}

bool BaseModifier::Flag(const ModifierParameters& params, const char* key) {
    return params.Get<bool>(key).value_or(false);
}

}  // namespace Corvane::Game
