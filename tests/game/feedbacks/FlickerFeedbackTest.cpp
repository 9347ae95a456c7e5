/*
 * Checks the colour flicker feedback by sampling what a renderer shows, frame by frame. The rig
 * gives the feedback's owner a child with a green material, and the helper plays the sequence and
 * counts the separate flashes. The tests cover the flash count, the return to the own colour,
 * flickering a named property and a reset in mid-flash.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/feedbacks/CorvaneFeedbackFlicker.h"
#include "tests/game/feedbacks/FeedbackRig.h"
#include <gtest/gtest.h>
#include <vector>

using Corvane::Feedbacks::CorvaneFeedbackFlicker;
using Engine::Color;

namespace FeedbacksTest {
namespace {

constexpr Color kGreen{0, 0.6f, 0.2f, 1};
constexpr Color kRed{1, 20.0f / 255, 20.0f / 255, 1};

struct FlickerRig : Rig<CorvaneFeedbackFlicker> {
    // The renderer is given this member's address, so the material has to live as long as the rig.
    Engine::Material material{Engine::ShaderKind::Lit, kGreen};
    Engine::MeshRenderer* renderer;
    // The renderer sits on a child of the owner, where the feedback looks for it.
    FlickerRig() {
        Engine::GameObject* body = Engine::GameObject::Create("Body");
        body->transform()->SetParent(go->transform());
        renderer = body->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(&material);
    }
    Color color(std::string_view property = Engine::ShaderProperty::kBaseColor) const { return renderer->GetColor(property); }
};

// Plays, then steps 10 ms frames for half a second: the flashes seen and the colour at the end.
int Flashes(::Test::Harness& h, FlickerRig& rig, Color flash, std::string_view property) {
    // The colour is sampled before each step, so a flash that starts with the play itself is
    // counted. A flash counts when it lights up after an unlit frame, so one lasting several
    // frames still counts once.
    rig.Play();
    int flashes = 0;
    bool lit = false;
    for (int frame = 0; frame < 50; ++frame) {
        const bool now = rig.color(property) == flash;
        flashes += now && !lit;
        lit = now;
        h.Step(1, 0.01f);
    }
    return flashes;
}

TEST(FlickerFeedback, FlashesByItsPhasesAndEndsOnTheOwnColour) {
    ::Test::Harness h(Fixture());
    h.Step();
    FlickerRig rig;
    EXPECT_EQ(Flashes(h, rig, kRed, Engine::ShaderProperty::kBaseColor), 3);  // at 0, 0.08 and 0.16 s
    EXPECT_EQ(rig.color(), kGreen);
    EXPECT_EQ(rig.material.color(), kGreen) << "the shared material is left alone";

    rig.feedback->timing.durationMultiplier = 2;
    // The longer duration gives more flashes, not slower ones: at a doubled spacing of 0.16 s just
    // four could start within the half second.
    EXPECT_EQ(Flashes(h, rig, kRed, Engine::ShaderProperty::kBaseColor), 5);
    EXPECT_EQ(rig.color(), kGreen);
}

TEST(FlickerFeedback, AFlashColourEqualToTheOwnOneDoesNothing) {
    ::Test::Harness h(Fixture());
    h.Step();
    FlickerRig rig;
    rig.feedback->FlickerColor = kGreen;
    rig.feedback->Play({0, 0, 0});  // without the sequence's reset, which writes the own colour
    h.StepSeconds(0.3);
    // Comparing colours would prove nothing here because both are green, so the test looks for a
    // written override instead.
    EXPECT_TRUE(rig.renderer->overrides().empty());
}

TEST(FlickerFeedback, PropertyModeFlickersOnlyAPropertyTheMaterialHas) {
    ::Test::Harness h(Fixture());
    h.Step();
    FlickerRig rig;
    rig.feedback->Mode = CorvaneFeedbackFlicker::Modes::PropertyName;
    rig.feedback->BoundRenderer = rig.renderer;
    EXPECT_EQ(Flashes(h, rig, kRed, "_Tint"), 0) << "the material has no _Tint";

    FlickerRig tinted;
    // The property is put on the material before the play; it flashes and returns to white while
    // the base colour stays green.
    tinted.material.SetColor("_Tint", Color::White());
    tinted.feedback->Mode = CorvaneFeedbackFlicker::Modes::PropertyName;
    EXPECT_EQ(Flashes(h, tinted, kRed, "_Tint"), 3);
    EXPECT_EQ(tinted.color("_Tint"), Color::White());
    EXPECT_EQ(tinted.color(), kGreen);
}

TEST(FlickerFeedback, ResetPutsTheOwnColourBackMidFlash) {
    ::Test::Harness h(Fixture());
    h.Step();
    FlickerRig rig;
    rig.Play();
    // No frame has been stepped, so the flash is lit by the play itself and the reset below meets
    // it half-way.
    ASSERT_EQ(rig.color(), kRed);
    rig.sequence->ResetFeedbacks();
    EXPECT_EQ(rig.color(), kGreen);
}

}  // namespace
}  // namespace FeedbacksTest
