/*
 * Checks when the first level's steering hint shows: hidden until play starts, on until the first
 * real drag, then hidden for good as far as the next drag. Taps and drags go in as scripted input,
 * and each check looks the hint up again.
 */
#include "game/core/FindObjectsOfType.h"
#include "game/ui/TutorialObject.h"
#include "tests/game/runner/RunnerLevel.h"

namespace RunnerTest {
namespace {

Engine::GameObject& SteeringHint() {
    for (auto* tutorial : Corvane::Core::Utilities::FindObjectsOfType<Corvane::UI::TutorialObject>())
        if (tutorial->m_Id == "Steer") return *tutorial->m_TutorialObject;
    // Throwing names the missing hint instead of leaving the tests to use a null object.
    throw std::runtime_error("the first level has no steering hint");
}

TEST(SteeringTutorial, TheFirstLevelShowsTheDragHintAtPlayStartAndHidesItAfterTheFirstDrag) {
    RunnerLevel level;
    EXPECT_FALSE(SteeringHint().activeSelf());
    level.Drag(50);
    EXPECT_FALSE(SteeringHint().activeSelf()) << "a drag before play shows nothing";
    level.Play();
    level.Step();
    EXPECT_TRUE(SteeringHint().activeSelf());
    level.Input(R"({"t": 0.02, "tap": [540, 1300]})");
    level.Step(10);
    EXPECT_TRUE(SteeringHint().activeSelf()) << "a finger that does not move is no drag";
    level.Drag(-60);
    EXPECT_FALSE(SteeringHint().activeSelf());
    level.Drag(60);
    EXPECT_FALSE(SteeringHint().activeSelf());
}

}  // namespace
}  // namespace RunnerTest
