#pragma once

#include "engine/assets/data_asset.h"

namespace Tumbletile
{

class JsonFields;

/// One tutorial: when it is due, what it says, and whether the player has been through it. Each is a file in
/// config/tutorials, which the game configuration lists.
class TutorialStep : public DataAsset
{
public:
    bool isTutorialComplete = false;
    int tutorialLevelWantsToBeShown = 0;
    /// The localization key of its message.
    std::string stepLocalizationString;
    bool isTutorialStepRunning = false;

    std::string SaveKey() const { return Name() + "_Tutorial_step"; }
    void Save() const;
    void Load();

    void Fields(JsonFields& field);
};

}
