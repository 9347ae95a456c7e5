#pragma once
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"
#include "engine/services/DebugOption.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Debug {

// The standard notice of a changed property.
struct PropertyChangedEventArgs {
    std::string PropertyName;
};

// The game's page of the runtime debug panel: the level to load, the coins, the scene's light, fog,
// vertical fog and sky, and buttons that load a level or reset or save the player record. Each
// property keeps the value last set; reading it never looks at the scene.
class DebugOptions final : public Engine::Object {
public:
    static constexpr const char* kTypeName = "DebugOptions";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Engine::Reflector& r) override;

    // Made and registered with the panel on first use, for the rest of the program.
    static DebugOptions& Current();

    // Registered with the panel for its lifetime.
    DebugOptions();
    ~DebugOptions() override;

    // As an edit in the panel: the effect first, then the change line in the log, then both
    // notifications, the value stored. False for a name that is no property or a value of another kind.
    bool Set(const std::string& _property, Engine::DebugValue _value);

    void LoadLevel();
    void ResetPlayerData();
    void SavePlayerData();

    int32_t CurrentLevel = 1;
    // Unsigned 32-bit: an edit outside that is brought within it.
    int64_t CoinAmount = 0;
    std::string LightColor = "FFF4D6";
    float LightIntensity = 1;
    std::string AmbientLight = "C8C8C8";
    bool FogActive = true;
    std::string FogColor = "27A4F2";
    float FogStart = 30;
    float FogEnd = 70;
    bool VeticalFogActive = true;
    std::string VerticalFogColor = "27A4F2";
    float VerticalFogDensity = 0.05f;
    float VerticalFogPosY = 0;
    std::string SkyBoxColor_1 = "27A4F2";
    std::string SkyBoxColor_2 = "27A4F2";
    float SkyBoxIntensity = 1;
    float SkyBoxSaturation = 1;

    Engine::Listeners<DebugOptions&, const std::string&> OptionChanged;
    Engine::Listeners<const PropertyChangedEventArgs&> PropertyChanged;

    static std::vector<Engine::DebugOption> Rows();

private:
    void OnEdited(const std::string& _property);
    void Apply(const std::string& _property);
    void ApplySky() const;
    void ApplyVerticalFog(const std::string& _property) const;

    int m_PageId = 0;
};

}  // namespace Corvane::Debug
