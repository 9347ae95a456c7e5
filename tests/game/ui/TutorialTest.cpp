/*
 * Checks that a tutorial hint reacts to show and hide events carrying its own id, and how enabling
 * affects it. MakeHint creates the event manager and a linked tutorial object; the tests then
 * trigger events and read the hint's active flag straight away, without stepping.
 */
#include "engine/core/GameObject.h"
#include "game/core/EventManager.h"
#include "game/ui/TutorialObject.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace TutorialTest {

using Corvane::Managers::EventManager;
using Corvane::Managers::EventPayload;

struct Hint {
    Corvane::UI::TutorialObject* tutorial;
    Engine::GameObject* hint;
    bool shown() const { return hint->activeSelf(); }
};

// The event manager is created first, before the tutorial goes active. The object is inactive
// while the id and hint are assigned, so both are in place when it wakes.
Hint MakeHint(const std::string& id) {
    Engine::GameObject::Create("Bus")->AddComponent<EventManager>();
    Engine::GameObject* go = Engine::GameObject::Create("Tutorial");
    Engine::GameObject* hint = Engine::GameObject::Create("Hint");
    hint->transform()->SetParent(go->transform());
    go->SetActive(false);
    auto* tutorial = go->AddComponent<Corvane::UI::TutorialObject>();
    tutorial->m_Id = id;
    tutorial->m_TutorialObject = hint;
    go->SetActive(true);
    return {tutorial, hint};
}

// The cases share one hint and depend on their order: the fifth shows it, the sixth must leave it
// shown, the seventh hides it. The id is matched by case, and a number or a missing id matches
// nothing.
TEST(TutorialObject, StartsHiddenAndFollowsOnlyEventsWithItsOwnId) {
    ::Test::Harness h(::Test::FixtureDir("screens"));
    Hint hint = MakeHint("swipe");
    EXPECT_FALSE(hint.shown());
    struct Case {
        const char* event;
        EventPayload payload;
        bool shown;
    } cases[] = {
        {"OnTutorialShow", {{"id", "tap"}}, false},
        {"OnTutorialShow", {{"id", "Swipe"}}, false},
        {"OnTutorialShow", {{"id", 7}}, false},
        {"OnTutorialShow", {}, false},
        {"OnTutorialShow", {{"id", "swipe"}}, true},
        {"OnTutorialHide", {{"id", "tap"}}, true},
        {"OnTutorialHide", {{"id", "swipe"}}, false},
    };
    for (const Case& c : cases) {
        EventManager::TriggerEvent(c.event, c.payload);
        EXPECT_EQ(hint.shown(), c.shown) << c.event << " " << c.payload.ToJson().dump();
    }
}

TEST(TutorialObject, EnablingHidesTheHintAgainAndListenersOutliveDisabling) {
    ::Test::Harness h(::Test::FixtureDir("screens"));
    Hint hint = MakeHint("swipe");
    EventManager::TriggerEvent("OnTutorialShow", EventPayload{{"id", "swipe"}});
    ASSERT_TRUE(hint.shown());
    hint.tutorial->SetEnabled(false);
    EXPECT_TRUE(hint.shown());
    // The component is disabled here, yet it still obeys the event.
    EventManager::TriggerEvent("OnTutorialHide", EventPayload{{"id", "swipe"}});
    EXPECT_FALSE(hint.shown());
    EventManager::TriggerEvent("OnTutorialShow", EventPayload{{"id", "swipe"}});
    hint.tutorial->SetEnabled(true);
    EXPECT_FALSE(hint.shown());
}

}  // namespace TutorialTest
