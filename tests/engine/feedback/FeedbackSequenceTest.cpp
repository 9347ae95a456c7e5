/*
 * Plays sequences of feedback components and checks when each entry acts, in which direction, and
 * when the sequence stops counting as playing. A sequence and its entries sit on one GameObject,
 * and the order in which the entries are added is their forward playing order. The tests start a
 * play, step the harness by frames or seconds, and then read the effect on target objects or the
 * hook log that Probe keeps. Effects without a delay show as soon as the play call returns, before
 * any step.
 */
#include "engine/audio/AudioModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/feedback/FeedbackPause.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/feedback/FeedbackSetActive.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Engine::FeedbackBase;
using Engine::FeedbackSequence;
using Engine::FeedbackSetActive;
using Engine::GameObject;

namespace {

// Writes each hook it receives, with the play's intensity and direction.
class Probe final : public FeedbackBase {
    VR_COMPONENT(Probe)
public:
    std::vector<std::string> hooks;

protected:
    void OnInitialization(GameObject* owner) override { hooks.push_back("init " + owner->name()); }
    void OnPlay(Engine::Vec3, float intensity) override {
        // Intensity() applies the entry's own timing options to the value passed in, so a
        // constant-intensity probe logs 1.0 for a play at 0.5. The cut to three characters turns
        // "0.500000" into "0.5".
        hooks.push_back("play " + std::to_string(Intensity(intensity)).substr(0, 3) +
                        (playingBackwards() ? " backwards" : " forwards"));
    }
    void OnStop() override { hooks.push_back("stop"); }
    void OnReset() override { hooks.push_back("reset"); }
};

struct Rig {
    GameObject* go;
    FeedbackSequence* sequence;
};

Rig MakeSequence() {
    GameObject* go = GameObject::Create("Feedbacks");
    return {go, go->AddComponent<FeedbackSequence>()};
}

// Returns the component so that a test can change further timing fields before the play starts.
FeedbackSetActive* AddSetActive(Rig& rig, GameObject* target, float delay) {
    auto* f = rig.go->AddComponent<FeedbackSetActive>();
    f->target = target;
    f->timing.initialDelay = delay;
    return f;
}

// Starting inactive makes a forward play visible as a change to active.
GameObject* Hidden(const char* name) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    return go;
}

TEST(FeedbackSequence, InitialDelayStartsTheFeedbackInTheFrameItEnds) {
    ::Test::Harness h;
    Rig rig = MakeSequence();
    GameObject* panel = Hidden("Panel");
    AddSetActive(rig, panel, 0.5f);
    h.Step();
    rig.sequence->PlayFeedbacks();
    EXPECT_TRUE(rig.sequence->isPlaying());
    // 29 frames are about 0.483 s, still short of the 0.5 s delay. The next frame completes it,
    // and as this feedback has no duration of its own, the sequence ends in that same frame.
    h.Step(29);
    EXPECT_FALSE(panel->activeSelf());
    h.Step();  // 30 frames of 1/60 s
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(rig.sequence->isPlaying());
}

TEST(FeedbackSequence, PlayingBackwardsUndoesAndEndsAtNormalisedTimeZero) {
    ::Test::Harness h;
    Rig rig = MakeSequence();
    GameObject* panel = GameObject::Create("Panel");
    FeedbackSetActive* show = AddSetActive(rig, panel, 0);
    // The panel is switched at once whatever the duration; the second only keeps the feedback
    // running, so that its normalised time can be watched going from 1 down to 0.
    show->timing.duration = 1;
    rig.sequence->direction = Engine::SequenceDirection::Backwards;
    rig.sequence->PlayFeedbacks();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(show->playingBackwards());
    EXPECT_FLOAT_EQ(show->finalNormalizedTime(), 0.0f);
    EXPECT_FLOAT_EQ(show->normalizedTime(), 1.0f);
    // Half of the one-second duration has passed, so the time reads 0.5; the tolerance of 0.02
    // covers one frame of 1/60 s. The 0.6 s that follow carry the play past its end, where the
    // time rests at exactly 0.
    h.StepSeconds(0.5);
    EXPECT_NEAR(show->normalizedTime(), 0.5f, 0.02f);
    EXPECT_TRUE(rig.sequence->isPlaying());
    h.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(show->normalizedTime(), 0.0f);
    EXPECT_FALSE(rig.sequence->isPlaying());
}

TEST(FeedbackSequence, PauseHoldsBackTheEntriesAfterItInEitherDirection) {
    ::Test::Harness h;
    Rig rig = MakeSequence();
    GameObject* first = Hidden("First");
    GameObject* last = Hidden("Last");
    AddSetActive(rig, first, 0);
    rig.go->AddComponent<Engine::FeedbackPause>()->pauseDuration = 0.25f;
    AddSetActive(rig, last, 0);
    rig.sequence->PlayFeedbacks();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(last->activeSelf());
    // The pause of 0.25 s is 15 frames: after 14 the last entry is still held back and the
    // sequence still counts as playing, and the 15th frame releases it.
    h.Step(14);
    EXPECT_FALSE(last->activeSelf());
    EXPECT_TRUE(rig.sequence->isPlaying());
    h.Step();
    EXPECT_TRUE(last->activeSelf());

    // Backwards the order reverses, and each entry undoes its forward play.
    rig.sequence->direction = Engine::SequenceDirection::Backwards;
    rig.sequence->PlayFeedbacks();
    // Last now comes before the pause and is undone at once, while First comes after it and keeps
    // its state for the 15 frames.
    EXPECT_FALSE(last->activeSelf());
    EXPECT_TRUE(first->activeSelf());
    h.Step(15);
    EXPECT_FALSE(first->activeSelf());
}

TEST(FeedbackSequence, HooksIntensityAndDirectionOptions) {
    ::Test::Harness h;
    Rig rig = MakeSequence();
    auto* follow = rig.go->AddComponent<Probe>();
    auto* fixed = rig.go->AddComponent<Probe>();
    // These two options override what the play asks for: this probe ignores the 0.5 passed in and
    // runs backwards although the sequence plays forwards.
    fixed->timing.constantIntensity = true;
    fixed->timing.playDirection = Engine::FeedbackDirection::AlwaysBackwards;
    GameObject* owner = GameObject::Create("Owner");
    rig.sequence->Initialization(owner);
    rig.sequence->PlayFeedbacksAt({0, 0, 0}, 0.5f);
    rig.sequence->StopFeedbacks();
    // The single "init" shows that playing does not initialise again after an explicit
    // Initialization, and that the owner is the object passed in, not the one holding the
    // sequence. A reset precedes the play.
    EXPECT_EQ(follow->hooks, (std::vector<std::string>{"init Owner", "reset", "play 0.5 forwards", "stop"}));
    EXPECT_EQ(fixed->hooks, (std::vector<std::string>{"init Owner", "reset", "play 1.0 backwards", "stop"}));
    EXPECT_EQ(follow->owner(), owner);
}

TEST(FeedbackSequence, CooldownIgnoresPlaysAndResets) {
    ::Test::Harness h;
    Rig rig = MakeSequence();
    auto* probe = rig.go->AddComponent<Probe>();
    probe->timing.cooldownDuration = 0.5f;
    rig.sequence->PlayFeedbacks();
    h.StepSeconds(0.25);
    EXPECT_TRUE(probe->inCooldown());
    // Only 0.25 s of the 0.5 s cooldown has passed, so this play leaves no trace in the log, not
    // even a reset. The third play comes at 0.55 s and goes through, which gives two reset and
    // play pairs for three calls.
    rig.sequence->PlayFeedbacks();
    h.StepSeconds(0.3);
    rig.sequence->PlayFeedbacks();
    // Without an explicit Initialization the first play initialises the feedback, with the
    // sequence's own object as the owner.
    EXPECT_EQ(probe->hooks,
              (std::vector<std::string>{"init Feedbacks", "reset", "play 1.0 forwards", "reset", "play 1.0 forwards"}));
}

TEST(FeedbackSequence, InactiveFeedbackAndStoppedDelayPlayNothing) {
    ::Test::Harness h;
    Rig rig = MakeSequence();
    GameObject* a = Hidden("A");
    GameObject* b = Hidden("B");
    AddSetActive(rig, a, 0)->active = false;
    AddSetActive(rig, b, 0.2f);
    rig.sequence->PlayFeedbacks();
    // Five frames are about 0.083 s, so the stop falls inside B's delay of 0.2 s. The 0.5 s
    // stepped afterwards would reveal B if the delay had survived the stop.
    h.Step(5);
    rig.sequence->StopFeedbacks();
    EXPECT_FALSE(rig.sequence->isPlaying());
    h.StepSeconds(0.5);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
}

TEST(FeedbackSequence, UnscaledDelayRunsWhileTimeIsStopped) {
    ::Test::Harness h;
    Rig rig = MakeSequence();
    GameObject* scaled = Hidden("Scaled");
    GameObject* unscaled = Hidden("Unscaled");
    AddSetActive(rig, scaled, 0.1f);
    AddSetActive(rig, unscaled, 0.1f)->timing.timescaleMode = Engine::FeedbackTimescale::Unscaled;
    // At scale 0 the scaled delay gains nothing from the steps, while the unscaled one passes its
    // 0.1 s within the 0.2 s stepped.
    Engine::Time::SetTimeScale(0);
    rig.sequence->PlayFeedbacks();
    h.StepSeconds(0.2);
    EXPECT_FALSE(scaled->activeSelf());
    EXPECT_TRUE(unscaled->activeSelf());
    // The scale is set through a static call rather than on the harness, so it is put back before
    // the test ends.
    Engine::Time::SetTimeScale(1);
}

TEST(FeedbackSequence, AutoPlayOnEnable) {
    ::Test::Harness h;
    GameObject* go = Hidden("Feedbacks");
    GameObject* panel = Hidden("Panel");
    // The object is still inactive while the flag and the target are set, so enabling it is what
    // starts the play. The panel is checked without a step because the play happens inside
    // SetActive.
    go->AddComponent<FeedbackSequence>()->autoPlayOnEnable = true;
    go->AddComponent<FeedbackSetActive>()->target = panel;
    go->SetActive(true);
    EXPECT_TRUE(panel->activeSelf());
}

TEST(FeedbackSequence, AuthoredInASceneFile) {
    ::Test::Harness h(::Test::FixtureDir("feedback"));
    Engine::SceneManager::LoadScene("Popup");
    auto* sequence = GameObject::Find("ShowPanel")->GetComponent<FeedbackSequence>();
    ASSERT_EQ(sequence->feedbacks().size(), 3u);
    EXPECT_EQ(sequence->feedbacks()[0]->label, "Reveal");
    h.Step();
    sequence->PlayFeedbacks();
    h.StepSeconds(0.2);
    // The delayed reveal runs beside the pause; the sound waits for the pause.
    EXPECT_TRUE(Engine::AudioModule::Find()->history().empty());
    // At 0.3 s the pause is over and the click has sounded once, while the panel is still hidden;
    // by 0.55 s it is shown. The two waits overlap rather than add up.
    h.StepSeconds(0.1);
    ASSERT_EQ(Engine::AudioModule::Find()->history().size(), 1u);
    EXPECT_EQ(Engine::AudioModule::Find()->history()[0].clip, "Click");
    EXPECT_FALSE(Engine::FindObjectByPath("Panel", true)->activeSelf());
    h.StepSeconds(0.25);
    EXPECT_TRUE(Engine::FindObjectByPath("Panel", true)->activeSelf());
}

}  // namespace
