#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class CommunityViewController;
class LivesBankButton;
class LivesBankController;

/// What the home screen lends to the lives bank and the community.
struct CommunitySurroundings
{
    /// Two empty pages of the screen's size. They must be active.
    Ui::Node livesPage;
    Ui::Node communityPage;

    /// The pages' content is kept between these two.
    Ui::Node topBar;
    Ui::Node bottomBar;

    /// Both tabs get a badge. The community's, a `Ui::Toggle`, also gets its lock.
    Ui::Node livesTab;
    Ui::Node communityTab;

    /// The `Ui::Image` that is dimmed while the community is locked.
    Ui::Node communityIcon;
};

struct CommunityScreens
{
    Ref<LivesBankController> livesBankController;
    Ref<LivesBankButton> livesButton;
    Ref<CommunityViewController> communityView;
};

/// Builds the lives bank's page, the community's page, the simulation behind them and the popup that announces the
/// community. Call it inside a template or `BuildThenCreate`.
CommunityScreens BuildCommunityScreens(const CommunitySurroundings& home);

}
