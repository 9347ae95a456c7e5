/*
 * Backs a page of the debug panel whose rows edit plain fields and whose buttons call methods. The
 * constructor registers the object with its rows; on an edit the panel writes the field and calls
 * OnEdited, which applies it to the running scene or the player's record, logs it and raises the
 * two change events. Property names tie this together: the string in Reflect must match the one in
 * Rows and in the tests of Apply. Where the level manager, player or material is absent, the edit
 * stays in the field alone.
 */
#include "game/debug/DebugOptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/services/DebugPanel.h"
#include "game/core/GeneralFormat.h"
#include "game/data/PlayerData.h"
#include "game/debug/HtmlColor.h"
#include "game/game_flow/LevelManager.h"
#include "game/game_flow/PerformanceManager.h"
#include <algorithm>
#include <limits>
#include <memory>

namespace Corvane::Debug {

// The method names registered here are the ones the Button rows refer to.
VR_REGISTER_METHOD(DebugOptions, LoadLevel);
VR_REGISTER_METHOD(DebugOptions, ResetPlayerData);
VR_REGISTER_METHOD(DebugOptions, SavePlayerData);

using Engine::DebugOption;

namespace {
constexpr const char* kGame = "Game Settings";
constexpr const char* kLight = "Light Settings";
constexpr const char* kFog = "Fog Settings";
constexpr const char* kVerticalFog = "Vertical Fog Settings";
constexpr const char* kSky = "SkyBox Settings";

// Unparsable text keeps the colour there was.
void SetParsed(Engine::Color& colour, const std::string& hex) {
    // The colour fields hold the digits without the leading #, which is put back for the parser.
    if (auto parsed = ParseHtmlColor("#" + hex)) colour = *parsed;
}

// Saturation 0 is the colour's grey, 1 the colour itself; intensity scales the result.
Engine::Color Graded(Engine::Color c, float saturation, float intensity) {
    // The weights add up to 1, so a grey stays as it is at any saturation. Pure red has grey
    // 0.299; at saturation 0.5 and intensity 1 it becomes about 0.65 red with 0.15 green and blue.
    const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    // Saturation above 1 can push a channel below zero, hence the floor: pure red at 2 would give
    // green -0.299. There is no upper limit, so a high intensity can go past 1.
    auto grade = [&](float v) { return std::max(0.0f, (grey + (v - grey) * saturation) * intensity); };
    return {grade(c.r), grade(c.g), grade(c.b), c.a};
}

std::string Written(const Engine::DebugValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // bool has to be tested before the integral types, as it is one itself and would be
            // written as 1 or 0.
            if constexpr (std::is_same_v<T, bool>) return v ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::string>) return v;
            else if constexpr (std::is_same_v<T, float>) return Core::Data::GeneralFormat::Apply(v);
            else if constexpr (std::is_integral_v<T>) return std::to_string(v);
            else return "?";
        },
        value);
}

// Null when there is no level manager or its light reference is empty; callers then leave the
// light alone.
Engine::Light* MainLight() {
    Managers::LevelManager* level = Managers::LevelManager::Instance();
    return level ? level->m_Light_1.Get() : nullptr;
}

Engine::GameObject* VerticalFog() {
    Managers::LevelManager* level = Managers::LevelManager::Instance();
    return level ? level->m_VerticalFog.Get() : nullptr;
}
}  // namespace

void DebugOptions::Reflect(Engine::Reflector& r) {
    r.Field("CurrentLevel", CurrentLevel);
    r.Field("CoinAmount", CoinAmount);
    r.Field("LightColor", LightColor);
    r.Field("LightIntensity", LightIntensity);
    r.Field("AmbientLight", AmbientLight);
    r.Field("FogActive", FogActive);
    r.Field("FogColor", FogColor);
    r.Field("FogStart", FogStart);
    r.Field("FogEnd", FogEnd);
    // The spelling without the first "r" is the property's name throughout; Rows, Apply and
    // ApplyVerticalFog compare against the same string.
    r.Field("VeticalFogActive", VeticalFogActive);
    r.Field("VerticalFogColor", VerticalFogColor);
    r.Field("VerticalFogDensity", VerticalFogDensity);
    r.Field("VerticalFogPosY", VerticalFogPosY);
    r.Field("SkyBoxColor_1", SkyBoxColor_1);
    r.Field("SkyBoxColor_2", SkyBoxColor_2);
    r.Field("SkyBoxIntensity", SkyBoxIntensity);
    r.Field("SkyBoxSaturation", SkyBoxSaturation);
}

// The first argument of a row is the reflected field or registered method, the second its group.
// The labels are more than display text: OnEdited passes them to the listeners.
std::vector<DebugOption> DebugOptions::Rows() {
    return {
        DebugOption::Property("CurrentLevel", kGame).Range(1, 1000).Label("Current Level"),
        DebugOption::Property("CoinAmount", kGame).Step(10000).Label("Coin Amount"),
        DebugOption::Button("LoadLevel", kGame),
        DebugOption::Button("ResetPlayerData", kGame),
        DebugOption::Button("SavePlayerData", kGame),
        DebugOption::Property("LightColor", kLight).Label("Light Color"),
        DebugOption::Property("LightIntensity", kLight).Step(0.1).Label("Light Intensity"),
        DebugOption::Property("AmbientLight", kLight).Label("Ambient Light Color"),
        DebugOption::Property("FogActive", kFog).Label("Fog Active"),
        DebugOption::Property("FogColor", kFog).Label("Fog Color"),
        DebugOption::Property("FogStart", kFog).Step(5).Label("Fog Start"),
        DebugOption::Property("FogEnd", kFog).Step(5).Label("Fog End"),
        DebugOption::Property("VeticalFogActive", kVerticalFog).Label("Vertical Fog Active"),
        DebugOption::Property("VerticalFogColor", kVerticalFog).Label("Vertical Fog Color"),
        DebugOption::Property("VerticalFogDensity", kVerticalFog).Step(0.005).Label("Vertical Fog Density"),
        DebugOption::Property("VerticalFogPosY", kVerticalFog).Step(0.1).Label("Vertical Fog Position"),
        DebugOption::Property("SkyBoxColor_1", kSky).Label("Skybox Color 1"),
        DebugOption::Property("SkyBoxColor_2", kSky).Label("Skybox Color 2"),
        DebugOption::Property("SkyBoxIntensity", kSky).Step(0.05).Label("Skybox Intensity"),
        DebugOption::Property("SkyBoxSaturation", kSky).Step(0.05).Label("Skybox Saturation"),
    };
}

// Created on the first call, which is also what registers the page; the object then lives until
// the program ends.
DebugOptions& DebugOptions::Current() {
    static const std::unique_ptr<DebugOptions> current = std::make_unique<DebugOptions>();
    return *current;
}

// The callback captures this, so the page must not outlive the object; the destructor unregisters
// it by the id kept here.
DebugOptions::DebugOptions()
    : m_PageId(Engine::DebugPanel::Register(*this, Rows(), [this](const std::string& field) { OnEdited(field); })) {}

DebugOptions::~DebugOptions() { Engine::DebugPanel::Unregister(m_PageId); }

// Goes through the registered page instead of writing the field directly. The result is false when
// the page is gone or its own Set returns false.
bool DebugOptions::Set(const std::string& _property, Engine::DebugValue _value) {
    Engine::DebugOptionsPage* page = Engine::DebugPanel::Page(m_PageId);
    return page && page->Set(_property, std::move(_value));
}

// The panel has written the field; the scene follows it, then the change is told.
void DebugOptions::OnEdited(const std::string& _property) {
    // Comes before the value is read back for the log, because applying can change the field:
    // CoinAmount is clamped there.
    Apply(_property);
    const Engine::DebugOptionsPage* page = Engine::DebugPanel::Page(m_PageId);
    const DebugOption* row = page ? page->Find(DebugOption::Kind::Property, _property) : nullptr;
    // Without a matching row the property name stands in for the label. Both events carry this
    // text, so a listener compares with "Coin Amount", not "CoinAmount".
    const std::string label = row ? row->shownLabel() : _property;
    if (auto value = page ? page->Get(_property) : std::nullopt)
        Engine::Log::Info("[Tweakdeck] " + label + " value changed to " + Written(*value));
    OptionChanged.Invoke(*this, label);
    PropertyChanged.Invoke(PropertyChangedEventArgs{label});
}

// Picks the target by property name. CurrentLevel has no branch, since it only takes effect when
// the LoadLevel button is pressed.
void DebugOptions::Apply(const std::string& _property) {
    Engine::RenderSettings& scene = Engine::RenderSettings::Active();
    if (_property == "CoinAmount") {
        // Keeps the amount within 0 to 4294967295 and writes it back to the field, so stepping
        // down from 0 by 10000 ends at 0 again.
        CoinAmount = std::clamp<int64_t>(CoinAmount, 0, std::numeric_limits<uint32_t>::max());
        if (Data::PlayerData* player = Data::PlayerData::Instance()) player->m_Data->m_Currencies.m_Coin.m_Value = CoinAmount;
    } else if (_property == "LightColor") {
        if (Engine::Light* light = MainLight()) SetParsed(light->color, LightColor);
    } else if (_property == "LightIntensity") {
        if (Engine::Light* light = MainLight()) light->intensity = LightIntensity;
    } else if (_property == "AmbientLight") {
        SetParsed(scene.ambientColor, AmbientLight);
    } else if (_property == "FogActive") {
        scene.fog.enabled = FogActive;
    } else if (_property == "FogColor") {
        SetParsed(scene.fog.color, FogColor);
    } else if (_property == "FogStart") {
        scene.fog.start = FogStart;
    } else if (_property == "FogEnd") {
        scene.fog.end = FogEnd;
    } else if (_property.rfind("SkyBox", 0) == 0) {
        // The four sky properties share one path, because saturation and intensity alter both
        // colours.
        ApplySky();
    } else if (_property == "VeticalFogActive" || _property.rfind("VerticalFog", 0) == 0) {
        // The prefix test does not match "VeticalFogActive", which is why that name is tested
        // separately.
        ApplyVerticalFog(_property);
    }
}

// The sky has no material of its own here: its gradient takes the two colours, graded by saturation
// and intensity.
void DebugOptions::ApplySky() const {
    Engine::SkySettings& sky = Engine::RenderSettings::Active().sky;
    // Starting from the present colours keeps one whose text does not parse. Grading works from
    // the text and not from these, so repeated edits do not build on each other.
    Engine::Color top = sky.topColor, bottom = sky.bottomColor;
    if (auto parsed = ParseHtmlColor("#" + SkyBoxColor_1)) top = Graded(*parsed, SkyBoxSaturation, SkyBoxIntensity);
    if (auto parsed = ParseHtmlColor("#" + SkyBoxColor_2)) bottom = Graded(*parsed, SkyBoxSaturation, SkyBoxIntensity);
    sky.topColor = top;
    sky.bottomColor = bottom;
}

void DebugOptions::ApplyVerticalFog(const std::string& _property) const {
    Engine::GameObject* fog = VerticalFog();
    // Covers both a missing level manager and a level without a fog object.
    if (!fog) return;
    if (_property == "VeticalFogActive") {
        fog->SetActive(VeticalFogActive);
        return;
    }
    if (_property == "VerticalFogPosY") {
        // Only the height is tunable; x and z are carried over from the present position.
        const Engine::Vec3 at = fog->transform()->position();
        fog->transform()->SetPosition({at.x, VerticalFogPosY, at.z});
        return;
    }
    const auto* renderer = fog->GetComponent<Engine::Renderer>();
    Engine::Material* material = renderer ? renderer->sharedMaterial() : nullptr;
    // Colour and density belong to the material, so they need a renderer that has one. Switching
    // the fog and moving it were handled above and work without it.
    if (!material) return;
    if (_property == "VerticalFogColor") {
        if (auto parsed = ParseHtmlColor("#" + VerticalFogColor)) material->SetColor("Color_58E0201D", *parsed);
    } else if (_property == "VerticalFogDensity") {
        material->SetFloat("Vector1_BF525535", VerticalFogDensity);
    }
}

// Passes CurrentLevel on as entered, without turning it into an index; does nothing when there is
// no performance manager.
void DebugOptions::LoadLevel() {
    if (Managers::PerformanceManager* performance = Managers::PerformanceManager::Instance())
        performance->LoadLevel(CurrentLevel);
}

void DebugOptions::ResetPlayerData() {
    if (Data::PlayerData* player = Data::PlayerData::Instance()) player->ResetData();
}

// Editing the coin amount changes only the record in memory; this button is the page's explicit
// way to ask for a save.
void DebugOptions::SavePlayerData() {
    if (Data::PlayerData* player = Data::PlayerData::Instance()) player->SaveData();
}

}  // namespace Corvane::Debug
