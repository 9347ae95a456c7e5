/*
 * Checks feedbacks that play sounds, set animator parameters and enable components, both when
 * built in code and when loaded from a scene file. Sounds are judged by the audio module's
 * history, which lists the clips started with their volume and pitch, so nothing has to be heard.
 * Most effects are read straight after the play call; time is stepped only where a clip's length
 * or an animation matters.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/feedback/FeedbackAnimatorParameter.h"
#include "engine/feedback/FeedbackEnableComponent.h"
#include "engine/feedback/FeedbackPlaySound.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/feedback/SoundEvent.h"
#include "engine/feedback/SoundPlayer.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using Engine::AssetDatabase;
using Engine::AudioClip;
using Engine::AudioModule;
using Engine::FeedbackSequence;
using Engine::GameObject;

namespace {

TEST(FeedbackPlaySound, PlaysAtIntensityAndBackwardsFromTheLastSample) {
    ::Test::Harness h(::Test::FixtureDir("feedback"));
    GameObject* go = GameObject::Create("Clicker");
    auto* sequence = go->AddComponent<FeedbackSequence>();
    auto* sound = go->AddComponent<Engine::FeedbackPlaySound>();
    sound->clip = AssetDatabase::Load<AudioClip>("Sfx/Click");
    sound->volume = 0.8f;
    // The feedback takes its duration from the clip, so the clip has to be assigned before this is
    // read.
    EXPECT_FLOAT_EQ(sound->feedbackDuration(), 0.25f);
    sequence->PlayFeedbacksAt({0, 0, 0}, 0.5f);
    sequence->direction = Engine::SequenceDirection::Backwards;
    sequence->PlayFeedbacks();
    const auto& played = AudioModule::Find()->history();
    ASSERT_EQ(played.size(), 2u);
    // The volume is the feedback's own times the play's intensity: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(played[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(played[0].pitch, 1.0f);
    // Playing backwards shows as a negative pitch of the same size.
    EXPECT_FLOAT_EQ(played[1].pitch, -1.0f);
    // 0.2 s is less than the clip's 0.25 s, so the sequence is still busy and StopFeedbacks has
    // something to end.
    h.StepSeconds(0.2);
    EXPECT_TRUE(sequence->isPlaying());
    sequence->StopFeedbacks();
    EXPECT_FALSE(sequence->isPlaying());
}

TEST(SoundEvent, PlaysThroughTheSoundPlayerOnlyWhileItIsEnabled) {
    ::Test::Harness h(::Test::FixtureDir("feedback"));
    auto* clip = AssetDatabase::Load<AudioClip>("Sfx/Click");
    // Nothing listens yet, so the event is dropped: it is not kept for the player created below,
    // whose first history entry is the next trigger.
    Engine::SoundEvent::Trigger(clip);
    EXPECT_TRUE(AudioModule::Find()->history().empty());
    GameObject* player = GameObject::Create("Sounds");
    player->AddComponent<Engine::SoundPlayer>();
    Engine::SoundEvent::Trigger(clip, nullptr, 0.3f, 1.5f);
    ASSERT_EQ(AudioModule::Find()->history().size(), 1u);
    EXPECT_FLOAT_EQ(AudioModule::Find()->history()[0].pitch, 1.5f);
    // Deactivating the object also disables its player, so the history stays at the one entry made
    // before.
    player->SetActive(false);
    Engine::SoundEvent::Trigger(clip);
    EXPECT_EQ(AudioModule::Find()->history().size(), 1u);
}

TEST(FeedbackAnimatorParameter, SetsEachKindOfParameter) {
    ::Test::Harness h(::Test::FixtureDir("anim"));
    GameObject* weapon = GameObject::Create("Weapon");
    auto* animator = weapon->AddComponent<Engine::Animator>();
    animator->controller = AssetDatabase::Load<Engine::AnimatorController>("Anim/Weapon");
    GameObject* go = GameObject::Create("Feedbacks");
    auto* sequence = go->AddComponent<FeedbackSequence>();
    // Returns the feedback so that each call can set the value field that fits its parameter type;
    // a trigger needs none.
    auto add = [&](const char* parameter, Engine::AnimatorParameterType type) {
        auto* f = go->AddComponent<Engine::FeedbackAnimatorParameter>();
        f->target = animator;
        f->parameter = parameter;
        f->parameterType = type;
        return f;
    };
    add("Shoot", Engine::AnimatorParameterType::Trigger);
    add("Armed", Engine::AnimatorParameterType::Bool)->boolValue = false;
    add("Level", Engine::AnimatorParameterType::Int)->intValue = 3;
    add("FireRate", Engine::AnimatorParameterType::Float)->floatValue = 2.5f;
    sequence->PlayFeedbacks();
    // A trigger is read back as a bool. No frame is stepped after the play, so the animator has
    // had no update in which a transition could use the trigger up.
    EXPECT_TRUE(animator->GetBool("Shoot"));
    EXPECT_FALSE(animator->GetBool("Armed"));
    EXPECT_EQ(animator->GetInteger("Level"), 3);
    EXPECT_FLOAT_EQ(animator->GetFloat("FireRate"), 2.5f);
}

TEST(FeedbackEnableComponent, EnablesForwardsAndDisablesBackwards) {
    ::Test::Harness h;
    GameObject* go = GameObject::Create("Feedbacks");
    auto* sequence = go->AddComponent<FeedbackSequence>();
    auto* target = GameObject::Create("Target")->AddComponent<Engine::SoundPlayer>();
    // Starts disabled so that the forward play has something to change. The SoundPlayer merely
    // serves as a component that can be switched.
    target->SetEnabled(false);
    go->AddComponent<Engine::FeedbackEnableComponent>()->target = target;
    sequence->PlayFeedbacks();
    EXPECT_TRUE(target->enabled());
    sequence->direction = Engine::SequenceDirection::Backwards;
    sequence->PlayFeedbacks();
    EXPECT_FALSE(target->enabled());
}

}  // namespace

namespace {

TEST(FeedbackAnimatorParameter, TriggerFromASceneFilePlaysTheScalePop) {
    ::Test::Harness h(::Test::FixtureDir("feedback"));
    Engine::SceneManager::LoadScene("PopButton");
    GameObject* button = GameObject::Find("Button");
    h.Step();
    button->GetComponent<FeedbackSequence>()->PlayFeedbacks();
    // The pop scales x and y only, so z has to stay at 1 here. The tolerance of 0.02 allows for
    // the peak not falling exactly on a frame.
    h.Step(6);  // 0.1 s, the top of the pop
    EXPECT_NEAR(button->transform()->localScale().x, 1.25f, 0.02f);
    EXPECT_NEAR(button->transform()->localScale().y, 1.25f, 0.02f);
    EXPECT_FLOAT_EQ(button->transform()->localScale().z, 1.0f);
    // By 0.4 s after the play the scale is back at 1 and the animator has returned to Idle by
    // itself.
    h.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(button->GetComponent<Engine::Animator>()->IsInState("Idle"));
}

}  // namespace
