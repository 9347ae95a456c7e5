/*
 * Counts hits on a covered gate and reports the one that uncovers it.
 */
#include "game/track/GateQuestion.h"
#include "game/track/GateTexts.h"

namespace Corvane::Game {

bool GateQuestion::CountHit(bool& isQuestionGate, int32_t& questionHitCount) {
    if (!isQuestionGate) return false;
    questionHitCount -= 1;
    // A count of 3 takes three hits; 0 or less is uncovered by the first.
    if (questionHitCount > 0) return false;
    isQuestionGate = false;
    return true;
}

std::string GateQuestion::HitsLeftText(int32_t questionHitCount) {
    return GateTexts::Number(static_cast<float>(questionHitCount), GateTexts::kGateDigits);
}

}  // namespace Corvane::Game
