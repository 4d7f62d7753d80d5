#pragma once

#include "engine/scene/template.h"

namespace Tumbletile
{

class AHomePlayButton;
class AHomeProgressIndicator;
class AResultsPanel;
class ARevivePanel;
class CompactStorePopupPanel;
class DataManager;
class FullScreenStorePanel;
class LevelFailedLivesPanel;
class PausePanel;

/// The templates that the main screens instantiate. `app/wiring/templates.cpp` chooses them for the running edition.
struct TemplateFactory
{
    Template<DataManager> dataManagerTemplate;
    Template<Component> splashscreenTemplate;
    Template<Component> debugFloatingCoreTemplate;
    Template<AResultsPanel> resultsPanelTemplate;
    Template<ARevivePanel> revivePanelTemplate;
    Template<PausePanel> pausePanelTemplate;
    Template<LevelFailedLivesPanel> levelFailedLivesPanelTemplate;
    Template<AHomePlayButton> homePlayButtonTemplate;
    Template<AHomeProgressIndicator> homeProgressIndicatorTemplate;
    Template<Component> dailyRewardMachine;
    Template<Component> homeButtonsDebugView;
    Template<FullScreenStorePanel> fullScreenStorePanelTemplate;
    Template<CompactStorePopupPanel> compactStorePanelTemplate;
    Template<Component> purchaseDoneTemplate;
};

}
