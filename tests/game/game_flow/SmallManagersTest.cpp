/*
 * Checks the rate-us cooldown and the tutorial events from outside, reading the harness's log for
 * the first and the event bus for the second. The ads tests load the "Ads" scene, fetch the
 * singletons, set the game state by hand and step the clock, so the time spent playing decides
 * whether a show is logged. The tutorial test builds its own bus and manager and registers its
 * listener before it raises anything.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/EventManager.h"
#include "game/game_flow/AdsManager.h"
#include "game/game_flow/GameManager.h"
#include "game/game_flow/TutorialManager.h"
#include "tests/harness/Harness.h"
#include <algorithm>
#include <gtest/gtest.h>

using Corvane::Managers::AdsManager;
using Corvane::Managers::EventListener;
using Corvane::Managers::EventManager;
using Corvane::Managers::EventPayload;
using Corvane::Managers::GameManager;
using Corvane::Managers::TutorialManager;

namespace SmallManagersTest {

// Compares whole lines, so a longer message that merely contains the text is not counted.
int CountLogged(const ::Test::Harness& h, const std::string& line) {
    return static_cast<int>(std::count_if(h.log().begin(), h.log().end(),
                                          [&](const ::Test::LogLine& l) { return l.condition == line; }));
}

TEST(AdsManager, ShowRateUsLogsOnlyOncePlayHasLastedLongerThanTheCooldown) {
    ::Test::Harness h(::Test::FixtureDir("flow"));
    Engine::SceneManager::LoadScene("Ads");
    AdsManager* ads = AdsManager::Instance();
    GameManager::Instance()->m_State = GameManager::State::Playing;
    // 1.5 seconds fall short of the fixture's cooldown; the further second below brings the total
    // to 2.5, which is past it.
    h.StepSeconds(1.5);
    ads->ShowRateUs();
    EXPECT_EQ(CountLogged(h, "Rate Us Show"), 0);
    h.StepSeconds(1.0);
    ads->ShowRateUs();
    EXPECT_EQ(CountLogged(h, "Rate Us Show"), 1);
    // The timer started again at the show.
    ads->ShowRateUs();
    EXPECT_EQ(CountLogged(h, "Rate Us Show"), 1);
}

TEST(AdsManager, TheTimerRunsOnlyWhilePlaying) {
    ::Test::Harness h(::Test::FixtureDir("flow"));
    Engine::SceneManager::LoadScene("Ads");
    GameManager* game = GameManager::Instance();
    // Three seconds pass in each of these states. Had the timer run in even one of them, the 1.5
    // seconds of play that follow would bring it to 4.5, beyond the 2.5 that are known to suffice,
    // and the show would be logged.
    for (GameManager::State state : {GameManager::State::WaitingTapToPlay, GameManager::State::Completed}) {
        game->m_State = state;
        h.StepSeconds(3);
    }
    game->m_State = GameManager::State::Playing;
    h.StepSeconds(1.5);
    AdsManager::Instance()->ShowRateUs();
    EXPECT_EQ(CountLogged(h, "Rate Us Show"), 0);
}

TEST(AdsManager, TheCooldownIsTheRemoteParameter) {
    ::Test::Harness h(::Test::FixtureDir("flow"));
    Engine::SceneManager::LoadScene("Ads");
    // Called with a value, this writes through to the remote parameters, so 0.6 seconds of play
    // are now enough.
    AdsManager::m_RateUsCooldown(0.5f);
    EXPECT_EQ(Corvane::Data::RemoteVariables::Instance()->m_Parameters.m_RateUsCooldown, 0.5f);
    GameManager::Instance()->m_State = GameManager::State::Playing;
    h.StepSeconds(0.6);
    AdsManager::Instance()->ShowRateUs();
    EXPECT_EQ(CountLogged(h, "Rate Us Show"), 1);
}

// Puts both events into one list, so the test checks their order as well as their ids. A payload
// without an id is recorded as "?", but the payload itself must not be null, since both handlers
// dereference it.
struct TutorialListener {
    void OnShow(const EventPayload* p) { heard.push_back("show " + p->Get<std::string>("id").value_or("?")); }
    void OnHide(const EventPayload* p) { heard.push_back("hide " + p->Get<std::string>("id").value_or("?")); }
    std::vector<std::string> heard;
};

TEST(TutorialManager, RaisesShowAndHideWithTheTutorialsId) {
    ::Test::Harness h(::Test::FixtureDir("flow"));
    Engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
    auto* tutorials = Engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    TutorialListener listener;
    EventManager::StartListening("OnTutorialShow", EventListener(&listener, &TutorialListener::OnShow));
    EventManager::StartListening("OnTutorialHide", EventListener(&listener, &TutorialListener::OnHide));
    tutorials->ShowTutorial("Swipe");
    tutorials->HideTutorial("Swipe");
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"show Swipe", "hide Swipe"}));
}

}  // namespace SmallManagersTest
