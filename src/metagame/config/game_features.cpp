/*
 * Keeps four feature switches in one shared object that is built from the configured monetization
 * strategy the first time a getter or setter runs. The getters read that object and the setters
 * overwrite one switch each. Nothing is written back to the configuration or stored, so an
 * overridden switch lasts until the process ends.
 */
#include "metagame/config/game_features.h"

#include "metagame/config/game_configuration.h"

namespace Tumbletile::GameFeatures
{

namespace
{

struct Switches
{
    explicit Switches(bool isIap) : boosterPanel(isIap), lives(isIap), bottomNavigation(isIap), wisdom(!isIap) {}

    bool boosterPanel;
    bool lives;
    bool bottomNavigation;
    bool wisdom;
};

Switches& Current()
{
    // The initializer runs once, so the configuration must be ready before the first call, and a
    // strategy changed later has no effect here.
    static Switches switches(GameConfiguration::Get().monetizationStrategy == MonetizationStrategy::IAP);
    return switches;
}

}

bool BoosterPanelEnabled()
{
    return Current().boosterPanel;
}

bool LivesEnabled()
{
    return Current().lives;
}

bool BottomNavigationEnabled()
{
    return Current().bottomNavigation;
}

bool WisdomFeature()
{
    return Current().wisdom;
}

void SetBoosterPanelEnabled(bool enabled)
{
    Current().boosterPanel = enabled;
}

void SetLivesEnabled(bool enabled)
{
    Current().lives = enabled;
}

void SetBottomNavigationEnabled(bool enabled)
{
    Current().bottomNavigation = enabled;
}

void SetWisdomFeature(bool enabled)
{
    Current().wisdom = enabled;
}

}
