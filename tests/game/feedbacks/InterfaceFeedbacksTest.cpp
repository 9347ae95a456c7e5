/*
 * Plays the shipped level-completed screen from its arrival to the end of its payout. The show
 * sequence is checked for its sound and haptic, then the reward animation runs until its callback
 * fires and the earned amount pops. The sound history is never cleared in between, so its count
 * grows through the test.
 */
#include "engine/audio/AudioModule.h"
#include "engine/core/Template.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/feedback/SoundPlayer.h"
#include "engine/services/HapticsService.h"
#include "engine/ui/Text.h"
#include "game/feedbacks/RewardAnimator.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Corvane::Plugins::RewardAnimator::RewardAnimator;

namespace FeedbacksTest {
namespace {

// Copies the clip names, in history order, of what has sounded since the history was last cleared.
std::vector<std::string> Played() {
    std::vector<std::string> clips;
    for (const auto& sound : Engine::AudioModule::Find()->history()) clips.push_back(sound.clip);
    return clips;
}

// Gives null when the path does not exist; the test uses the result directly, so its paths must
// match the template.
Engine::GameObject* Child(Engine::GameObject* root, const char* path) {
    Engine::Transform* found = root->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

TEST(InterfaceFeedbacks, TheCompletedScreenArrivesWithItsFanfareAndThePayoutEndsWithAPop) {
    ::Test::Harness h(VR_CONTENT_DIR);
    Engine::GameObject::Create("SoundPlayer")->AddComponent<Engine::SoundPlayer>();  // the boot scene's
    Engine::GameObject* screen = Engine::Instantiate({"Screens/CompletedScreen"});
    h.Step();
    // Drops whatever sounded while the screen was set up, so that the fanfare is the first entry.
    Engine::AudioModule::Find()->ClearHistory();
    Child(screen, "ShowFeedback")->GetComponent<Engine::FeedbackSequence>()->PlayFeedbacks();
    EXPECT_EQ(Played(), std::vector<std::string>{"LevelComplete"});
    ASSERT_EQ(Engine::HapticsService::LastCalls().size(), 1u);
    EXPECT_EQ(Engine::HapticsService::LastCalls()[0].pattern, Engine::HapticPattern::Success);

    auto* payout = screen->GetComponentInChildren<RewardAnimator>(true);
    Engine::Transform* earned = Child(screen, "Content/Motion/Earned")->transform();
    bool completed = false;
    payout->StartAnim({}, [&] { completed = true; });
    // The fanfare plus one coin sound make two; the third entry comes with the completion.
    EXPECT_EQ(Played().size(), 2u) << "a coin sound as the payout starts";
    while (!completed) h.Step();
    EXPECT_EQ(Played().size(), 3u);
    // The pop is caught near its height at 0.09 s and must be over by 0.39 s.
    h.StepSeconds(0.09);
    EXPECT_GT(earned->localScale().x, 1.1f) << "the counted amount pops";
    h.StepSeconds(0.3);
    EXPECT_EQ(earned->localScale(), Engine::Vec3(1, 1, 1));
}

}  // namespace
}  // namespace FeedbacksTest
