/*
 * Plays the shipped feedback templates on a stand-alone track object and checks what a player
 * would hear, feel and see. TrackRun builds the surroundings, and its Place puts a template under
 * a fresh object and aims the template's scale and position feedbacks at it. A parameterized test
 * covers sound, haptic and camera shake for each listed template, and three further tests follow
 * the motion of single templates over time. Sound history is cleared at set-up, so the counts
 * cover just the test's own play.
 */
#include "engine/audio/AudioModule.h"
#include "engine/core/Template.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/feedback/SoundPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/services/HapticsService.h"
#include "game/feedbacks/CorvaneFeedbackFlicker.h"
#include "game/feedbacks/CorvaneFeedbackPosition.h"
#include "game/feedbacks/CorvaneFeedbackScale.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <optional>

using Engine::GameObject;
using Engine::Vec3;

namespace FeedbacksTest {
namespace {

// The shipped content with what a level has around a track object: a sound player and a camera.
struct TrackRun {
    ::Test::Harness h{VR_CONTENT_DIR};
    Engine::VirtualCamera* camera;
    // The object's own colour; it differs from white, so a white flash on the body can be told
    // apart.
    Engine::Material paint{Engine::ShaderKind::Lit, {0.2f, 0.8f, 0.3f, 1}};
    TrackRun() {
        GameObject::Create("SoundPlayer")->AddComponent<Engine::SoundPlayer>();
        GameObject* main = GameObject::Create("Main Camera");
        main->AddComponent<Engine::Camera>();
        main->AddComponent<Engine::CameraBrain>();
        camera = GameObject::Create("Runner Camera")->AddComponent<Engine::VirtualCamera>();
        // One frame runs before the history is cleared, so that sounds from start-up do not count
        // as sounds of the template.
        h.Step();
        Engine::AudioModule::Find()->ClearHistory();
    }
    // A track object with its body below it, the feedback template nested in it as gameplay content
    // does, its targets pointed at the object, initialised with the object as the owner.
    Engine::FeedbackSequence* Place(const char* templateName, GameObject*& object, Vec3 scale = {1, 1, 1}) {
        // The new object is handed back through the reference parameter; the return value is the
        // sequence to play.
        object = GameObject::Create("TrackObject");
        object->transform()->SetLocalScale(scale);
        object->transform()->SetPosition({0, 0, 10});
        GameObject* body = GameObject::Create("Body");
        body->transform()->SetParent(object->transform(), false);
        body->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(&paint);
        GameObject* feedbacks = Engine::Instantiate({templateName}, object->transform());
        // The loop variable hides the scale parameter, which has already been applied above.
        for (auto* scale : feedbacks->GetComponents<Corvane::Feedbacks::CorvaneFeedbackScale>())
            scale->AnimateScaleTarget = object->transform();
        for (auto* position : feedbacks->GetComponents<Corvane::Feedbacks::CorvaneFeedbackPosition>())
            position->AnimatePositionTargets = {object};
        auto* sequence = feedbacks->GetComponent<Engine::FeedbackSequence>();
        // Comes after the targets are set, so that initialisation meets the track object and not
        // whatever the template was saved with.
        sequence->Initialization(object);
        return sequence;
    }
    // Reads the colour through the renderer, so a flash laid over the shared material is seen.
    // Passing true also finds the body of an inactive object, which GateTaken and CoinBurst leave
    // behind.
    Engine::Color paintSeen(GameObject* object) const {
        return object->GetComponentInChildren<Engine::MeshRenderer>(true)->GetColor(Engine::ShaderProperty::kBaseColor);
    }
};

struct TemplateCase {
    const char* name;
    const char* sound;
    // An empty value means the template must make no haptic call.
    std::optional<Engine::HapticPattern> haptic;
    float shake;  // the camera's noise amplitude just after the play
};

class FeedbackTemplates : public testing::TestWithParam<TemplateCase> {};

// Sound, haptic and shake are read straight after the play with no frame between, so they must
// start inside PlayFeedbacks. One second later the shake and the flash must both be over.
TEST_P(FeedbackTemplates, PlayTheirSoundHapticAndShake) {
    const TemplateCase& c = GetParam();
    TrackRun run;
    GameObject* object = nullptr;
    Engine::FeedbackSequence* sequence = run.Place((std::string("Feedbacks/") + c.name).c_str(), object);
    sequence->PlayFeedbacks();
    const auto& played = Engine::AudioModule::Find()->history();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].clip, c.sound);
    const auto calls = Engine::HapticsService::LastCalls();
    // The count is asserted first, so that reading the first call below is valid.
    ASSERT_EQ(calls.size(), c.haptic ? 1u : 0u);
    if (c.haptic) {
        EXPECT_EQ(calls[0].pattern, *c.haptic);
    }
    EXPECT_FLOAT_EQ(run.camera->noiseAmplitude(), c.shake);
    run.h.StepSeconds(1);
    EXPECT_FLOAT_EQ(run.camera->noiseAmplitude(), 0.0f) << "every shake ends";
    EXPECT_EQ(run.paintSeen(object), run.paint.color()) << "every flash ends on the object's colour";
}

using P = Engine::HapticPattern;
// The template name doubles as the test name, so it must be unique and fit for a GoogleTest name.
// Of these templates just GateBroken and KnockBack shake the camera, at 0.12 and 0.35.
INSTANTIATE_TEST_SUITE_P(Shipped, FeedbackTemplates,
                         testing::Values(TemplateCase{"HitPop", "Hit", std::nullopt, 0},
                                         TemplateCase{"GateTaken", "GateTaken", P::Light, 0},
                                         TemplateCase{"GateBroken", "GateBroken", P::Medium, 0.12f},
                                         TemplateCase{"CoinBurst", "Coin", P::Selection, 0},
                                         TemplateCase{"KnockBack", "KnockBack", P::Heavy, 0.35f},
                                         TemplateCase{"WeaponChange", "WeaponChange", P::Medium, 0},
                                         TemplateCase{"Volley", "Volley", std::nullopt, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The object starts with an uneven scale of (2, 1, 1), so a pop that ignored the object's own
// scale would show. It is above 2.05 after 0.05 s and exactly back after 0.25 s.
TEST(FeedbackTemplates, AHitPopsTheObjectAndFlashesIt) {
    TrackRun run;
    GameObject* gate = nullptr;
    Engine::FeedbackSequence* hit = run.Place("Feedbacks/HitPop", gate, {2, 1, 1});
    hit->PlayFeedbacks();
    EXPECT_EQ(run.paintSeen(gate), Engine::Color::White());
    run.h.StepSeconds(0.05);
    EXPECT_GT(gate->transform()->localScale().x, 2.05f) << "it grows over its own scale";
    run.h.StepSeconds(0.2);
    EXPECT_EQ(gate->transform()->localScale(), Vec3(2, 1, 1));
    EXPECT_EQ(run.paintSeen(gate), run.paint.color());
}

// From its place at (0, 0, 10) the gate ends 2.5 higher and 3 further on, at a tenth of its size.
// Position and scale can still be read after the object is switched off.
TEST(FeedbackTemplates, ATakenGateFliesOffShrinkingAndIsGone) {
    TrackRun run;
    GameObject* gate = nullptr;
    run.Place("Feedbacks/GateTaken", gate)->PlayFeedbacks();
    run.h.StepSeconds(0.5);
    EXPECT_EQ(gate->transform()->position(), Vec3(0, 2.5f, 13));
    EXPECT_EQ(gate->transform()->localScale(), Vec3(0.1f, 0.1f, 0.1f));
    EXPECT_FALSE(gate->activeSelf());
}

// The coin is still growing past 1.2 at 0.15 s; by 0.45 s it has risen 1.5 straight up and is
// inactive.
TEST(FeedbackTemplates, ACollectedCoinRisesAndIsGone) {
    TrackRun run;
    GameObject* coin = nullptr;
    run.Place("Feedbacks/CoinBurst", coin)->PlayFeedbacks();
    run.h.StepSeconds(0.15);
    EXPECT_GT(coin->transform()->localScale().x, 1.2f);
    run.h.StepSeconds(0.3);
    EXPECT_EQ(coin->transform()->position(), Vec3(0, 1.5f, 10));
    EXPECT_FALSE(coin->activeSelf());
}

}  // namespace
}  // namespace FeedbacksTest
