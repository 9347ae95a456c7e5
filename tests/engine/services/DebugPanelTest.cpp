/*
 * Tests the debug panel at three levels: registered pages with their rows, the key and touch
 * gesture that opens it in a running harness, and its ImGui window driven without a GPU. A sample
 * object supplies reflected fields and one button method, and a scope guard registers it and notes
 * which fields were reported as changed. The tests then write through the page, or through fed
 * input, and compare with the members of the object itself. The button is found by name through
 * the method registration at the end of the file.
 */
#include "engine/core/Reflect.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/DebugPanel.h"
#include "engine/services/DebugPanelInput.h"
#include "engine/services/DebugPanelWidgets.h"
#include "tests/harness/Harness.h"
#include <functional>
#include <gtest/gtest.h>
#include <imgui/imgui.h>
#include <imgui/imgui_internal.h>
#include <memory>

using Engine::DebugOption;
using Engine::DebugPanel;
using Engine::DebugValue;

namespace DebugPanelTest {

// A tester's page of options: a few fields of every kind and one button.
class TuningOptions final : public Engine::Object {
public:
    static constexpr const char* kTypeName = "TuningOptions";
    const char* TypeName() const override { return kTypeName; }
    // The names given here are the ones a Property row refers to. The press counter is left out,
    // so it is not a reflected field and the tests read it directly.
    void Reflect(Engine::Reflector& r) override {
        r.Field("Speed", Speed);
        r.Field("Level", Level);
        r.Field("Fog", Fog);
        r.Field("Tint", Tint);
        r.Field("Offset", Offset);
        r.Field("Glow", Glow);
        r.Field("Weather", Weather);
        r.Field("Turn", Turn);
    }
    // A press shows in two places: the counter tells how often it ran, and the doubled Speed shows
    // that a method may change a field that also has a row.
    void Boost() {
        ++boosts;
        Speed *= 2;
    }

    // The speeds in these tests (1.5, 2.25, 3, 4.5, 75) are exact in binary floating point, which
    // is why they can be compared with EXPECT_EQ.
    float Speed = 1.5f;
    int32_t Level = 1;
    bool Fog = true;
    std::string Tint = "FFF4D6";
    Engine::Vec3 Offset{0, 0, 0};
    Engine::Color Glow{1, 0.5f, 0, 1};
    Engine::FogMode Weather = Engine::FogMode::Linear;
    // A quaternion is reflected but is not a kind the panel edits, so a row for it gets refused.
    Engine::Quat Turn{1, 0, 0, 0};
    int boosts = 0;
};

// Gives the option's own name and not its shown label, so a relabelled row still appears here as
// Speed.
std::vector<std::string> RowNames(const Engine::DebugCategory& category) {
    std::vector<std::string> out;
    for (const Engine::DebugRow& row : category.rows) out.push_back(row.option->name);
    return out;
}

// A registration that ends with the test.
struct Registered {
    // The callback captures this, so the guard has to stay at one address for as long as its page
    // is registered.
    Registered(Engine::Object& target, std::vector<DebugOption> options)
        : id(DebugPanel::Register(target, std::move(options), [this](const std::string& f) { changed.push_back(f); })) {}
    // May run after the target has been destroyed and its page dropped, so Unregister is also
    // called with an id that no longer has a page.
    ~Registered() { DebugPanel::Unregister(id); }
    // Dereferences the lookup, which answers null once the target is destroyed. Call it only while
    // the target lives.
    Engine::DebugOptionsPage& page() const { return *DebugPanel::Page(id); }
    int id;
    std::vector<std::string> changed;
};

// Tuning occurs twice with Game in between, so grouping has to gather rows that are not
// neighbours. The range on Level is what the clamping test relies on.
std::vector<DebugOption> TuningRows() {
    return {DebugOption::Property("Speed", "Tuning").Step(0.5).Label("Run Speed"),
            DebugOption::Property("Level", "Game").Range(1, 1000), DebugOption::Button("Boost", "Tuning"),
            DebugOption::Property("Fog", "Scene"), DebugOption::Property("Tint", "Scene")};
}

// The first page gives Tuning, Game and Scene in that order. The second page's Speed names Game,
// so it joins the existing category behind Level and opens no fourth one.
TEST(DebugPanel, GroupsRowsByCategoryInTheOrderTheyFirstAppear) {
    TuningOptions options, more;
    Registered first(options, TuningRows());
    Registered second(more, {DebugOption::Property("Speed", "Game")});
    const std::vector<Engine::DebugCategory> categories = DebugPanel::Categories();
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[0].name, "Tuning");
    EXPECT_EQ(RowNames(categories[0]), (std::vector<std::string>{"Speed", "Boost"}));
    EXPECT_EQ(categories[1].name, "Game");
    EXPECT_EQ(RowNames(categories[1]), (std::vector<std::string>{"Level", "Speed"}));
    // Both pages have a Speed field, so the name alone would not tell whose row this is. The page
    // id does.
    EXPECT_EQ(categories[1].rows[1].page->id(), second.id);
    EXPECT_EQ(RowNames(categories[2]), (std::vector<std::string>{"Fog", "Tint"}));
    // A label changes what is shown, while the name stays the key for Get and Set. A row without a
    // label shows its name, as Level does.
    EXPECT_EQ(categories[0].rows[0].option->shownLabel(), "Run Speed");
    EXPECT_EQ(categories[1].rows[0].option->shownLabel(), "Level");
}

TEST(DebugPanel, EditsAFloatInPlaceAndPressesAButton) {
    TuningOptions options;
    Registered page(options, TuningRows());
    EXPECT_EQ(page.page().Get("Speed"), DebugValue(1.5f));
    EXPECT_TRUE(page.page().Set("Speed", 2.25f));
    EXPECT_EQ(options.Speed, 2.25f);
    EXPECT_EQ(page.page().Get("Speed"), DebugValue(2.25f));
    // Compared before the button is pressed, so the list holds just the report of the one Set.
    EXPECT_EQ(page.changed, (std::vector<std::string>{"Speed"}));
    EXPECT_TRUE(page.page().Press("Boost"));
    EXPECT_EQ(options.boosts, 1);
    // The edited 2.25 doubled by Boost, which shows that the method ran on the same object the row
    // writes to.
    EXPECT_EQ(options.Speed, 4.5f);
}

TEST(DebugPanel, KeepsRangedNumbersInRangeAndRefusesWhatItCannotWrite) {
    TuningOptions options;
    Registered page(options, TuningRows());
    // A number outside the range 1 to 1000 is not refused: Set answers true and stores the nearest
    // bound. So 5000 becomes 1000, 0 becomes 1, and 42 stays as given.
    for (auto [given, kept] : {std::pair{5000, 1000}, std::pair{0, 1}, std::pair{42, 42}}) {
        EXPECT_TRUE(page.page().Set("Level", given));
        EXPECT_EQ(options.Level, kept) << "given " << given;
    }
    // Forgets the reports of the Level writes above, so that the empty list at the end speaks for
    // the refused calls alone.
    page.changed.clear();
    EXPECT_FALSE(page.page().Set("Speed", std::string("fast"))) << "another kind of value";
    // Offset is a reflected field of the object, but this page has no row for it. A page writes
    // what was registered as a row, not whatever the object reflects.
    EXPECT_FALSE(page.page().Set("Offset", 1.0f)) << "not a row";
    EXPECT_FALSE(page.page().Press("Speed")) << "a property is no button";
    EXPECT_FALSE(page.page().Press("Explode"));
    EXPECT_EQ(options.Speed, 1.5f);
    EXPECT_TRUE(page.changed.empty());
}

TEST(DebugPanel, LeavesOutRowsItCannotEditWithAnErrorEach) {
    ::Test::Harness h;
    // The three refused rows each log an error, and the harness is told beforehand that errors
    // belong to this test.
    h.ExpectErrors();
    TuningOptions options;
    // Each bad row fails for its own reason: Turn is reflected but of a kind the panel does not
    // edit, Missing is not a field, and Explode is not a registered method. Fog stands last to
    // show that a bad row does not stop the ones after it.
    Registered page(options, {DebugOption::Property("Turn", "Tuning"), DebugOption::Property("Missing", "Tuning"),
                              DebugOption::Button("Explode", "Tuning"), DebugOption::Property("Fog", "Scene")});
    // An ASSERT, because the next line reads element 0.
    ASSERT_EQ(page.page().options().size(), 1u);
    EXPECT_EQ(page.page().options()[0].name, "Fog");
    EXPECT_TRUE(h.Logged("debug panel: TuningOptions registered no method Explode"));
    EXPECT_TRUE(h.Logged("debug panel: TuningOptions has no field Missing of a kind the panel edits (bool, integer, "
                         "float, double, text, vector, colour, enumeration)"));
    EXPECT_TRUE(h.Logged("debug panel: TuningOptions has no field Turn of a kind the panel edits (bool, integer, "
                         "float, double, text, vector, colour, enumeration)"));
}

TEST(DebugPanel, EditsVectorsColoursAndEnumerationsInPlace) {
    TuningOptions options;
    Registered page(options, {DebugOption::Property("Offset", "Tuning"), DebugOption::Property("Glow", "Scene"),
                              DebugOption::Property("Weather", "Scene")});
    ASSERT_EQ(page.page().options().size(), 3u);
    EXPECT_TRUE(page.page().Set("Offset", Engine::Vec3{1, 2, 3}));
    EXPECT_EQ(options.Offset, (Engine::Vec3{1, 2, 3}));
    EXPECT_TRUE(page.page().Set("Glow", Engine::Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(page.page().Get("Glow"), DebugValue(Engine::Color{0, 1, 0, 0.5f}));
    // Get hands out the number together with the enumeration's description. The test changes just
    // the number and passes the same description back to Set.
    auto weather = std::get<Engine::DebugEnum>(*page.page().Get("Weather"));
    EXPECT_STREQ(weather.info->NameOf(weather.value), "Linear");
    weather.value = static_cast<int64_t>(Engine::FogMode::ExponentialSquared);
    EXPECT_TRUE(page.page().Set("Weather", weather));
    EXPECT_EQ(options.Weather, Engine::FogMode::ExponentialSquared);
    // The enumeration has no name for 7, so Set refuses it and the mode written before stays in
    // place.
    weather.value = 7;
    EXPECT_FALSE(page.page().Set("Weather", weather)) << "a value the enumeration does not name";
    EXPECT_EQ(options.Weather, Engine::FogMode::ExponentialSquared);
    EXPECT_FALSE(page.page().Set("Offset", Engine::Vec2{1, 2})) << "another kind of vector";
    // One report for each accepted write, in order. The refused 7 and the refused two-part vector
    // add nothing.
    EXPECT_EQ(page.changed, (std::vector<std::string>{"Offset", "Glow", "Weather"}));
}

TEST(DebugPanel, DropsThePageOfADestroyedObject) {
    // Held by pointer so that the object can be destroyed while its registration still stands.
    auto options = std::make_unique<TuningOptions>();
    Registered page(*options, TuningRows());
    options.reset();
    // No Unregister has run at this point: destroying the object is enough to remove its page, and
    // its categories go with it.
    EXPECT_EQ(DebugPanel::Page(page.id), nullptr);
    EXPECT_TRUE(DebugPanel::Categories().empty());
}

// One frame with the given input fed after the frame's input reset, as a platform driver feeds it.
void Frame(::Test::Harness& h, const std::function<void()>& feed = {}) {
    // The reset has to come before the feed, or it would wipe the presses of this very frame
    // before the runtime looks at them. With no feed, keys and fingers held earlier stay held,
    // which the held-key check below depends on.
    Engine::Input::NewFrame();
    if (feed) feed();
    h.runtime().Frame(::Test::Harness::kFrame);
}

TEST(DebugPanel, OnceStartedF1AndAThreeFingerTapOpenAndCloseIt) {
    ::Test::Harness h;
    // The panel has not been started, so this press must do nothing.
    Frame(h, [] { Engine::Input::SetKey(Engine::Key::F1, true); });
    EXPECT_FALSE(DebugPanel::isOpen()) << "not started";
    DebugPanel::Start();
    // Lets go of the key first, because the next frame needs a fresh press and not a key that is
    // still down.
    Frame(h, [] { Engine::Input::SetKey(Engine::Key::F1, false); });
    Frame(h, [] { Engine::Input::SetKey(Engine::Key::F1, true); });
    EXPECT_TRUE(DebugPanel::isOpen());
    Frame(h);
    EXPECT_TRUE(DebugPanel::isOpen()) << "a held key toggles once";
    Frame(h, [] {
        Engine::Input::SetKey(Engine::Key::F1, false);
        for (int finger = 1; finger <= 2; ++finger) Engine::Input::PointerDown(finger, {100.0f * finger, 500});
    });
    EXPECT_TRUE(DebugPanel::isOpen()) << "two fingers";
    // The two earlier fingers are still down, so this one makes three and toggles the panel. The
    // fingers need not land in the same frame.
    Frame(h, [] { Engine::Input::PointerDown(3, {300, 500}); });
    EXPECT_FALSE(DebugPanel::isOpen());
    Frame(h, [] { Engine::Input::PointerDown(4, {400, 500}); });
    EXPECT_FALSE(DebugPanel::isOpen()) << "a fourth finger is the same touch";
    // Lifts every finger so that the next three count as a new touch. This time they land within
    // one frame, and the panel opens again.
    Frame(h, [] {
        for (int finger = 1; finger <= 4; ++finger) Engine::Input::PointerUp(finger, {100.0f * finger, 500});
    });
    Frame(h, [] {
        for (int finger = 1; finger <= 3; ++finger) Engine::Input::PointerDown(finger, {100.0f * finger, 500});
    });
    EXPECT_TRUE(DebugPanel::isOpen());
}

TEST(DebugPanel, EachRunStartsClosedAndNotStarted) {
    {
        ::Test::Harness h;
        // Leaves the panel started and open when the first harness ends. The panel is reached
        // through static calls, so without a reset this state would carry over into the second
        // run.
        DebugPanel::Start();
        DebugPanel::SetOpen(true);
    }
    ::Test::Harness h;
    EXPECT_FALSE(DebugPanel::started());
    EXPECT_FALSE(DebugPanel::isOpen());
}

// The panel's window driven through ImGui without a GPU: engine input in, widgets, page edits out.
struct HeadlessWindow {
    // The context comes first, since GetIO needs one.
    HeadlessWindow() {
        ImGui::CreateContext();
        // Without a file name ImGui neither loads nor saves window positions, so an earlier run
        // cannot shift the rows that RowPoint computes.
        ImGui::GetIO().IniFilename = nullptr;
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        // ImGui needs a built font atlas before its first frame, a step a renderer would normally
        // cause. Asking for the pixels builds it; the pixels themselves are not used.
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        input = std::make_unique<Engine::DebugPanelInput>();
    }
    ~HeadlessWindow() { ImGui::DestroyContext(); }

    // The order matters: engine input is filled, handed on by Feed, and then taken up by
    // ImGui::NewFrame, so the widgets drawn next already react to it. Render closes the ImGui
    // frame; its draw data is left unused.
    void Frame(const std::function<void()>& feed = {}) {
        Engine::Input::NewFrame();
        if (feed) feed();
        input->Feed(Engine::Screen::size());
        ImGui::NewFrame();
        DrawDebugPanelWindow(DebugPanel::Categories());
        ImGui::Render();
    }
    // The centre of row `row` of the first category, a little in from the left edge.
    Engine::Vec2 RowPoint(int row) const {
        // The lookup finds nothing until the window has been drawn once, so a Frame has to come
        // before the first call.
        const ImGuiWindow* window = ImGui::FindWindowByName("Debug Options");
        const ImGuiStyle& style = ImGui::GetStyle();
        const float line = ImGui::GetFontSize() + style.FramePadding.y * 2;
        const ImVec2 start = window->DC.CursorStartPos;
        // Each row is taken to be one framed line high, and the + 1 steps over the single line
        // above the rows. With a font size of 13, padding 3 and spacing 4, a line is 19 and a step
        // 23, so row 1 has its centre at 2 * 23 + 9.5 = 55.5 below the start.
        return {start.x + 20, start.y + (line + style.ItemSpacing.y) * static_cast<float>(row + 1) + line / 2};
    }
    // Press and release go into separate frames, because an ImGui button acts on a release that
    // follows a press seen earlier. The last frame lets the outcome take effect before the test
    // looks.
    void Tap(Engine::Vec2 at) {
        Frame([at] { Engine::Input::PointerDown(0, at); });
        Frame([at] { Engine::Input::PointerUp(0, at); });
        Frame();
    }

    std::unique_ptr<Engine::DebugPanelInput> input;
};

TEST(DebugPanel, TheWindowEditsAFloatAndPressesAButton) {
    ::Test::Harness h;
    // Has to precede the first window frame, as Feed is given the screen size on each frame.
    Engine::Screen::Set({540, 960}, 96);
    TuningOptions options;
    // Speed and Boost stand first so that they are rows 0 and 1 for RowPoint. The other rows are
    // not tapped, but their vector, colour and enumeration widgets are drawn on every frame.
    Registered page(options, {DebugOption::Property("Speed", "Tuning"), DebugOption::Button("Boost", "Tuning"),
                              DebugOption::Property("Offset", "Tuning"), DebugOption::Property("Glow", "Tuning"),
                              DebugOption::Property("Weather", "Tuning")});
    HeadlessWindow window;
    // Draws the window once so that RowPoint can find it.
    window.Frame();
    window.Tap(window.RowPoint(1));
    EXPECT_EQ(options.boosts, 1);
    EXPECT_EQ(options.Speed, 3.0f);
    // Typing into the number field replaces its text, which is all selected when the field is taken.
    window.Tap(window.RowPoint(0));
    // Each key goes down and up in frames of its own, so the digits arrive one after the other as
    // 7 and then 75.
    for (Engine::Key key : {Engine::Key::Alpha7, Engine::Key::Alpha5}) {
        window.Frame([key] { Engine::Input::SetKey(key, true); });
        window.Frame([key] { Engine::Input::SetKey(key, false); });
    }
    // No Enter is sent: the typed number reaches the object while the field is still being edited.
    EXPECT_EQ(options.Speed, 75.0f);
    // Looks at the last report alone, since the number of reports made while typing is not what
    // this test fixes.
    EXPECT_EQ(page.changed.back(), "Speed");
}

}  // namespace DebugPanelTest

// Makes Boost reachable by its name. Without this a Button row for it would be left out with the
// error about an unregistered method.
VR_REGISTER_METHOD(DebugPanelTest::TuningOptions, Boost);
