/*
 * Checks the numbers that pop up where a bullet strikes, by reading the texts recorded for the
 * last frame. PopRig sets up a camera and the number pops; a test then places a template, hits it,
 * steps and picks out the texts whose object name begins with "Pop". The cases cover what is shown
 * for gains and losses, and two further tests cover changes that must show nothing.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/TextLabel.h"
#include "game/feedbacks/NumberPops.h"
#include "game/track/GateDefault.h"
#include "tests/game/track/TrackRig.h"
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace TrackTest {
namespace {

using Engine::Render::RecordedText;

// Shipped track templates and the level's number pops in front of a camera, on recorded frames.
struct PopRig : TrackRig {
    PopRig() {
        GameObject* eye = Make("Main Camera", {0, 3, -12});
        eye->SetTag("MainCamera");
        eye->transform()->LookAt({0, 1.5f, 0});
        eye->AddComponent<Engine::Camera>();
        Wake(eye);
        Engine::Instantiate(Engine::TemplateRef{"Feedbacks/NumberPops"});
    }

    // Steps once so that the object has started before it is hit. The result is null if the
    // template's root has no Interactable, so callers check it.
    Interactable* Place(const std::string& templ) {
        GameObject* go = Engine::Instantiate(Engine::TemplateRef{templ}, Vec3(0), Engine::Quat(1, 0, 0, 0));
        Step();
        return go->GetComponent<Interactable>();
    }

    static void Hit(Interactable& target, float damage, Vec3 at) { target.Damage(MakeBullet(damage), at); }

    // The pops the last frame drew.
    static std::vector<RecordedText> Pops() {
        // Searching backwards from position 0 matches only a name that begins with "Pop", which
        // leaves out the objects' own labels. The texts are copied, so they stay usable after
        // later frames.
        std::vector<RecordedText> pops;
        const auto& frame = Engine::Runtime::Get().GetModule<Engine::Render::RenderModule>()->recordedFrame();
        for (const auto& pass : frame.passes)
            for (const RecordedText& t : pass.texts)
                if (t.object.rfind("Pop", 0) == 0) pops.push_back(t);
        return pops;
    }
    // The fourth column of the model matrix holds the translation.
    static Vec3 PlaceOf(const RecordedText& t) { return Vec3(t.model[3]); }
};

struct PopCase {
    const char* templ;
    float damage;
    int hits;
    const char* shown;
};

// GoogleTest finds this by its name and prints the case in words when a test fails.
void PrintTo(const PopCase& c, std::ostream* os) { *os << c.hits << " x " << c.damage << " on " << c.templ; }

class HitNumbers : public testing::TestWithParam<PopCase> {};

// The change as the object's own label shows it, at the hit, rising, and gone after its life; the hits
// of one frame add up to one number.
TEST_P(HitNumbers, PopTheChangeAtTheHitAndFadeAway) {
    const PopCase& c = GetParam();
    PopRig rig;
    Interactable* target = rig.Place(c.templ);
    ASSERT_NE(target, nullptr);
    const Vec3 at{0.4f, 1.2f, -0.2f};
    // All hits land before the step, so two hits of 1 must come out as a single "+2" and not as
    // two pops.
    for (int i = 0; i < c.hits; ++i) PopRig::Hit(*target, c.damage, at);
    rig.Step();
    std::vector<RecordedText> pops = PopRig::Pops();
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0].text, c.shown);
    const Vec3 first = PopRig::PlaceOf(pops[0]);
    // A distance is allowed instead of an exact match, as the number is already on its way when it
    // is first drawn.
    EXPECT_LT(glm::distance(first, at), 1.0f) << "drawn where the bullet struck";

    // After 0.3 s the pop is still there, higher and paler. A further 0.35 s, about 0.65 s in all,
    // has to outlast it.
    rig.h.StepSeconds(0.3);
    pops = PopRig::Pops();
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_GT(PopRig::PlaceOf(pops[0]).y, first.y + 0.5f);
    EXPECT_LT(pops[0].color.a, 1.0f);

    rig.h.StepSeconds(0.35);
    EXPECT_TRUE(PopRig::Pops().empty());
}

// Signs and fractions are part of the text: 1.5 damage to a target reads "-1.5", while a whole 2
// reads "-2". The cases are named by index because test names may not contain the slash of a
// template path.
INSTANTIATE_TEST_SUITE_P(TrackObjects, HitNumbers,
                         testing::Values(PopCase{"Track/GateFireRate", 1, 1, "+1"},
                                         PopCase{"Track/GateFireRate", 1, 2, "+2"},
                                         PopCase{"Track/Target", 2, 1, "-2"},
                                         PopCase{"Track/Target", 1.5f, 1, "-1.5"},
                                         PopCase{"Track/GateDouble", 1, 1, "-1"},
                                         PopCase{"Track/SoldierCard", 1, 1, "+1"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// A gate's value changed by the game, not by a bullet, pops nothing.
TEST(HitNumbersOnly, FollowHits) {
    PopRig rig;
    auto* gate = dynamic_cast<Corvane::Game::GateDefault*>(rig.Place("Track/GateFireRate"));
    ASSERT_NE(gate, nullptr);
    // Changes the value without going through Damage. Two steps follow, so a pop that came a frame
    // late would be caught too.
    gate->IncreaseValue();
    rig.Step(2);
    EXPECT_TRUE(PopRig::Pops().empty());
}

// The program's headless runs draw nothing, so they make no pop either.
TEST(HitNumbersOnly, AreNotMadeInARunThatDrawsNothing) {
    ::Test::Harness h(VR_CONTENT_DIR, 1, {}, ::Test::Harness::Frames::Skipped);
    // PopRig works on recorded frames, so this test builds its own world and has to make the event
    // manager itself before the pops.
    TrackRig::Wake(TrackRig::Make("Bus"))->AddComponent<Corvane::Managers::EventManager>();
    Engine::Instantiate(Engine::TemplateRef{"Feedbacks/NumberPops"});
    GameObject* go = Engine::Instantiate(Engine::TemplateRef{"Track/Target"}, Vec3(0), Engine::Quat(1, 0, 0, 0));
    h.Step();
    PopRig::Hit(*go->GetComponent<Interactable>(), 1, Vec3(0));
    h.Step();
    // With no recorded frame to read, the list of flights is checked directly, which also shows
    // that no pop was made and left undrawn.
    EXPECT_TRUE(Corvane::Feedbacks::NumberPops::Instance()->flights().empty());
}

}  // namespace
}  // namespace TrackTest
