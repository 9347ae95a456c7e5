#pragma once
#include "game/core/SingletonComponent.h"
#include "game/data/local/IncrementalProperty.h"
#include "game/data/remote/IncrementalProperty.h"
#include "game/upgrades/PropertyUpgradedEvent.h"
#include <string>
#include <vector>

namespace Corvane::IncrementalIdle {

// Joins the upgrade ladders of the remote record with the levels the save holds, sells levels for coins
// and hands out the current values.
class IncrementalManager : public Core::Utilities::SingletonComponent<IncrementalManager> {
    VR_COMPONENT(IncrementalManager)
public:
    void Reflect(Engine::Reflector& r) override;

    // On a first start the save gets every ladder at level 0; then each ladder takes its saved level.
    // Saved ids without a ladder are ignored, and dropped at the next purchase.
    void Init();
    // The first ladder with exactly this id; null, with an error line, when there is none.
    IncrementalProperty* GetProperty(const std::string& _propertyId);
    // Buys the next level if the coins suffice; the save file gets it at the next save.
    void IncrementValue(const std::string& _propertyId);

    std::vector<IncrementalProperty>& m_IncrementalProperties() const;
    std::vector<Data::Local::IncrementalProperty>& m_PlayerPropertyData() const;

    PropertyUpgradedEvent onPropertyUpgraded;
    // The designers' table the ladders come from; the game does not read it.
    std::string m_CSVFile;

private:
    IncrementalProperty* Find(const std::string& _propertyId) const;
    void UpdatePlayerData();
};

}  // namespace Corvane::IncrementalIdle
