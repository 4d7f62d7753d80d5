/*
 * Bundles typed template handles into one plain struct, so that screens can create their parts
 * without naming a concrete asset. The panel classes are forward-declared, which keeps their
 * headers out of every file that includes this one. Code that uses a panel's members has to
 * include that panel's own header. An entry typed as `Component` promises no more specific
 * interface.
 */
#pragma once

#include "engine/scene/template.h"

namespace Tumbletile
{

class APlayButton;
class HomeProgressIndicator;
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
    Template<APlayButton> homePlayButtonTemplate;
    Template<HomeProgressIndicator> homeProgressIndicatorTemplate;
    Template<Component> dailyRewardMachine;
    Template<Component> homeButtonsDebugView;
    Template<FullScreenStorePanel> fullScreenStorePanelTemplate;
    Template<CompactStorePopupPanel> compactStorePanelTemplate;
    Template<Component> purchaseDoneTemplate;
};

}
