/*
 * Checks that changing a debug option reaches the running game, and in which order the change is
 * applied, logged and announced. Options are set by property name through DebugOptions::Set, and
 * the effect is read back from the light, the render settings, the fog object or the player's
 * record. The buttons are pressed through the page the debug panel holds for the options object.
 * The last test covers the parser for HTML colours by itself.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/DebugPanel.h"
#include "game/data/PlayerData.h"
#include "game/debug/DebugOptions.h"
#include "game/debug/HtmlColor.h"
#include "game/game_flow/LevelManager.h"
#include "tests/game/game_flow/BootRun.h"
#include <gtest/gtest.h>

using Corvane::Data::PlayerData;
using Corvane::Debug::DebugOptions;
using Corvane::Managers::LevelManager;
using Engine::Color;
using Engine::DebugValue;

namespace DebugOptionsTest {

// The first level of the game, loaded and waiting for the tap, with a vertical-fog object of its own.
struct LevelRun {
    LevelRun() {
        // An EXPECT, because GoogleTest's ASSERT macros return from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(run.StepUntilHeard("WaitTapToPlayStart"));
        fog = Engine::GameObject::Create("VerticalFog");
        // Three different coordinates, so the check on VerticalFogPosY can tell that only y moves,
        // from 5 to 3.
        fog->transform()->SetPosition({2, 5, 7});
        fogMaterial = std::make_unique<Engine::Material>();
        // The renderer gets a plain pointer while fogMaterial keeps the ownership. The checks read
        // the fog's colour and density from this same material.
        fog->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(fogMaterial.get());
        LevelManager::Instance()->m_VerticalFog = fog;
    }
    Engine::Light& light() const { return *LevelManager::Instance()->m_Light_1.Get(); }
    Engine::RenderSettings& scene() const { return Engine::RenderSettings::Active(); }

    FlowTest::BootRun run;
    Engine::GameObject* fog = nullptr;
    std::unique_ptr<Engine::Material> fogMaterial;
};

// The tolerance is well below one step of an 8-bit channel (1/255, about 0.0039), so a channel
// that is off by one still fails.
void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-3) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-3) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-3) << what;
}

TEST(DebugOptions, EachOptionChangesWhatItNames) {
    LevelRun level;
    DebugOptions options;
    // The cases share one options object and run in order, and the later ones build on the
    // earlier. The top colour FF8000 is (1, 128/255, 0); an intensity of 0.5 halves it to (0.5,
    // 64/255, 0), and a saturation of 0 then turns that into grey. The short form F0F stands for
    // FF00FF, and the last two digits of 0000FF80 are an alpha of 128.
    struct Case {
        const char* property;
        DebugValue value;
        std::function<void()> check;
    } cases[] = {
        {"CoinAmount", int64_t{50000}, [] { EXPECT_EQ(PlayerData::Instance()->m_Data->m_Currencies.m_Coin.m_Value, 50000); }},
        {"LightColor", std::string("FF0000"), [&] { ExpectColor(level.light().color, {1, 0, 0, 1}, "light"); }},
        {"LightIntensity", 0.4f, [&] { EXPECT_FLOAT_EQ(level.light().intensity, 0.4f); }},
        {"AmbientLight", std::string("00FF00"), [&] { ExpectColor(level.scene().ambientColor, {0, 1, 0, 1}, "ambient"); }},
        {"FogActive", false, [&] { EXPECT_FALSE(level.scene().fog.enabled); }},
        {"FogColor", std::string("0000FF80"), [&] { ExpectColor(level.scene().fog.color, {0, 0, 1, 128 / 255.0f}, "fog"); }},
        {"FogStart", 90.0f, [&] { EXPECT_EQ(level.scene().fog.start, 90.0f) << "above the end, uncorrected"; }},
        {"FogEnd", 60.0f, [&] { EXPECT_EQ(level.scene().fog.end, 60.0f); }},
        {"VeticalFogActive", false, [&] { EXPECT_FALSE(level.fog->activeSelf()); }},
        {"VerticalFogColor", std::string("F0F"),
         [&] { ExpectColor(level.fogMaterial->GetColor("Color_58E0201D"), {1, 0, 1, 1}, "vertical fog"); }},
        {"VerticalFogDensity", 0.2f, [&] { EXPECT_FLOAT_EQ(level.fogMaterial->GetFloat("Vector1_BF525535"), 0.2f); }},
        {"VerticalFogPosY", 3.0f, [&] { EXPECT_EQ(level.fog->transform()->position(), (Engine::Vec3{2, 3, 7})); }},
        {"SkyBoxColor_1", std::string("FF8000"), [&] { ExpectColor(level.scene().sky.topColor, {1, 128 / 255.0f, 0, 1}, "top"); }},
        {"SkyBoxColor_2", std::string("0080FF"), [&] { ExpectColor(level.scene().sky.bottomColor, {0, 128 / 255.0f, 1, 1}, "bottom"); }},
        {"SkyBoxIntensity", 0.5f, [&] { ExpectColor(level.scene().sky.topColor, {0.5f, 64 / 255.0f, 0, 1}, "dimmed"); }},
        {"SkyBoxSaturation", 0.0f, [&] {
             // Brightness weighted by channel, then halved by the intensity set just before: 0.5 *
             // (0.299 + 0.587 * 0.502) is about 0.297. Blue is 0 and adds nothing.
             const float grey = 0.5f * (0.299f + 0.587f * 128 / 255.0f);
             ExpectColor(level.scene().sky.topColor, {grey, grey, grey, 1}, "greyed");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        EXPECT_TRUE(options.Set(c.property, c.value));
        c.check();
    }
    EXPECT_EQ(options.FogStart, 90.0f);
    EXPECT_EQ(options.SkyBoxColor_1, "FF8000") << "reading gives the stored value";
}

TEST(DebugOptions, AChangeIsAppliedThenLoggedThenAnnouncedWithItsLabel) {
    ::Test::Harness harness(::Test::FixtureDir("upgrades"));
    DebugOptions options;
    std::vector<std::string> heard;
    // The checks run inside the callback, so they see what had already happened when it was
    // called. After the return they could not tell the order.
    options.OptionChanged.Add([&](DebugOptions& changed, const std::string& label) {
        EXPECT_EQ(&changed, &options);
        EXPECT_TRUE(harness.Logged("[Tweakdeck] Coin Amount value changed to 50000")) << "logged first";
        EXPECT_EQ(PlayerData::Instance()->m_Data->m_Currencies.m_Coin.m_Value, 50000) << "applied first";
        heard.push_back("option " + label);
    });
    options.PropertyChanged.Add(
        [&](const Corvane::Debug::PropertyChangedEventArgs& args) { heard.push_back("property " + args.PropertyName); });
    EXPECT_TRUE(options.Set("CoinAmount", int64_t{50000}));
    // Both events carry the label with its space, not the property name "CoinAmount" passed to
    // Set, and OptionChanged comes first.
    EXPECT_EQ(heard, (std::vector<std::string>{"option Coin Amount", "property Coin Amount"}));
    // A flag is logged with a capital letter, and a colour that does not parse is logged as it was
    // given.
    struct Logged {
        const char* property;
        DebugValue value;
        const char* line;
    } lines[] = {{"FogActive", false, "[Tweakdeck] Fog Active value changed to False"},
                 {"VerticalFogDensity", 0.05f, "[Tweakdeck] Vertical Fog Density value changed to 0.05"},
                 {"CurrentLevel", int32_t{7}, "[Tweakdeck] Current Level value changed to 7"},
                 {"FogColor", std::string("nonsense"), "[Tweakdeck] Fog Color value changed to nonsense"}};
    for (const Logged& l : lines) {
        EXPECT_TRUE(options.Set(l.property, l.value));
        EXPECT_TRUE(harness.Logged(l.line)) << l.line;
    }
    EXPECT_FALSE(options.Set("FogStart", std::string("far"))) << "a value of another kind";
    EXPECT_FALSE(options.Set("Nothing", 1.0f));
}

TEST(DebugOptions, ColoursThatDoNotParseKeepTheColourThereWasButAreStored) {
    LevelRun level;
    DebugOptions options;
    // A colour that none of the texts below describes, so any change to it would show.
    Engine::RenderSettings::Active().fog.color = {0.1f, 0.2f, 0.3f, 1};
    // Empty, not hexadecimal, five digits, a leading # and seven digits. The options take colours
    // without the # that ParseHtmlColor requires.
    for (const char* bad : {"", "GG0000", "12345", "#FF0000", "FF00000"}) {
        EXPECT_TRUE(options.Set("FogColor", std::string(bad)));
        EXPECT_EQ(options.FogColor, bad);
        ExpectColor(Engine::RenderSettings::Active().fog.color, {0.1f, 0.2f, 0.3f, 1}, bad);
    }
}

TEST(DebugOptions, CoinsStayAnUnsigned32BitAmount) {
    ::Test::Harness harness(::Test::FixtureDir("upgrades"));
    DebugOptions options;
    // Amounts outside the range are clamped, not wrapped: 5000000000 becomes 4294967295, where
    // wrapping would give 705032704.
    for (auto [given, kept] : {std::pair<int64_t, int64_t>{-5, 0}, {5000000000, 4294967295}, {10000, 10000}}) {
        EXPECT_TRUE(options.Set("CoinAmount", given));
        EXPECT_EQ(options.CoinAmount, kept) << given;
        EXPECT_EQ(PlayerData::Instance()->m_Data->m_Currencies.m_Coin.m_Value, kept) << given;
    }
}

TEST(DebugOptions, ButtonsSaveResetAndLoadTheLevelToPlay) {
    FlowTest::BootRun run;
    ASSERT_TRUE(run.StepUntilHeard("WaitTapToPlayStart"));
    DebugOptions options;
    Engine::DebugOptionsPage* page = nullptr;
    // The panel may hold rows of other objects, so the page is found by comparing its target with
    // this options object.
    for (const Engine::DebugCategory& category : Engine::DebugPanel::Categories())
        for (const Engine::DebugRow& row : category.rows)
            if (row.page->target() == &options) page = row.page;
    ASSERT_NE(page, nullptr);
    PlayerData::Instance()->m_Data->m_Currencies.m_Coin.m_Value = 321;
    EXPECT_TRUE(page->Press("SavePlayerData"));
    EXPECT_EQ(nlohmann::json::parse(DataTest::ReadFile(run.data.path / "data.json"))["m_Currencies"]["m_Coin"]["m_Value"], 321);
    EXPECT_TRUE(page->Press("ResetPlayerData"));
    EXPECT_EQ(PlayerData::Instance()->m_Data->m_Currencies.m_Coin.m_Value, 0);
    EXPECT_TRUE(options.Set("CurrentLevel", int32_t{1}));
    EXPECT_TRUE(page->Press("LoadLevel"));
    // The option counts levels from 1 and the save file from 0, so level 1 is stored as index 0.
    EXPECT_EQ(FlowTest::SavedLevelIndex(run.data.path), 0);
    // Drops the events of the first start; otherwise the wait below could be met by the old
    // "WaitTapToPlayStart", and front() would not be the first event of the reload.
    run.ClearEvents();
    ASSERT_TRUE(run.StepUntilHeard("WaitTapToPlayStart"));
    EXPECT_TRUE(run.h.Logged("scene loaded LoaderScene"));
    EXPECT_EQ(run.events.front(), "LevelClearStart {\"levelindex\":0}");
}

TEST(HtmlColor, HexFormsParseAndOthersDoNot) {
    // Three, four, six or eight digits after a required # parse, in either case. Short forms
    // double each digit, so the 8 in "#0008" is an alpha of 0x88.
    struct Case {
        const char* text;
        std::optional<Color> colour;
    } cases[] = {{"#FFF4D6", Color{1, 0xF4 / 255.0f, 0xD6 / 255.0f, 1}}, {"#fff", Color{1, 1, 1, 1}},
                 {"#0008", Color{0, 0, 0, 0x88 / 255.0f}}, {"#00000000", Color{0, 0, 0, 0}},
                 {"FFF4D6", std::nullopt}, {"#", std::nullopt}, {"#12345", std::nullopt}, {"#GGGGGG", std::nullopt}};
    for (const Case& c : cases) {
        const auto parsed = Corvane::Debug::ParseHtmlColor(c.text);
        // Ends the test on a mismatch, so that below a parsed colour also means an expected one to
        // dereference.
        ASSERT_EQ(parsed.has_value(), c.colour.has_value()) << c.text;
        if (parsed) ExpectColor(*parsed, *c.colour, c.text);
    }
}

}  // namespace DebugOptionsTest
