/*
 * Assembles the lives page and the community page around one shared request controller, so both
 * work on the same requests. The simulation object is created first because both page builders
 * take the controller from it. Each page gets its background and content area before its widgets,
 * and each tab gets a badge that is handed to its page's builder.
 */
#include "metagame/community/community_screens.h"

#include "challenges/core/data_from_csv.h"
#include "engine/assets/asset_link.h"
#include "kit/kit.h"
#include "metagame/community/community_data_manager.h"
#include "metagame/community/community_template.h"
#include "metagame/community/community_view_layout_controller.h"
#include "metagame/lives_bank/lives_bank_button.h"
#include "metagame/lives_bank/lives_bank_template.h"

namespace Tumbletile
{

namespace
{

/// Gives a page its background, and returns the area between the bars.
Ui::Node PageContent(Ui::Node page, const CommunitySurroundings& home)
{
    Kit::Background(page.Child("Backdrop").Clipped(), "backgrounds/page");
    const auto content = page.Child("Content");
    content.Add<CommunityViewLayoutController>(
        {.topBar = home.topBar, .bottomBar = home.bottomBar, .content = content});
    return content;
}

}

CommunityScreens BuildCommunityScreens(const CommunitySurroundings& home)
{
    const auto simulation = SceneObject::Create("LivesCommunity");
    simulation->Add<CommunityDataManager>();
    // Only the first entry of the table supplies names.
    const auto requests =
        simulation->Add<LiveRequestController>(AssetLink<DataFromCSV>("player_names")->dataList.at(0).columns);

    const auto livesContent = PageContent(home.livesPage, home);
    const auto bank = BuildLivesBank(home.livesPage, livesContent, requests, BuildCommunityBadge(home.livesTab));

    const auto content = PageContent(home.communityPage, home);
    // `content` is passed twice: as the parent node, and as the layout controller that PageContent
    // added to it, so PageContent must run first.
    const auto community = BuildCommunityPage(content, requests, BuildCommunityBadge(home.communityTab), content);
    BuildCommunityButton(home.communityTab, home.communityIcon);
    BuildCommunityUnlockedPanel(Kit::Canvas("CommunityPopups", Kit::Layer::Popups));
    return {
        .livesBankController = bank,
        .livesButton = home.livesTab.Add<LivesBankButton>(bank),
        .communityView = community,
    };
}

}
