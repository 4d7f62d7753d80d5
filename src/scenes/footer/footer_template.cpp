/*
 * Builds the pager, the navigation bar and the controller that joins them. BuildFooter walks the
 * Page enum once, so a page's canvas, its tab and its slot in the Wiring share one index.
 * BuildSidePages runs only with the bottom navigation and only after that loop, because it reads
 * the finished canvases and toggles and stores its own results in the same Wiring. The Wiring is
 * moved into the controller last, so whatever the controller needs must be in it by then.
 */
#include "scenes/footer/footer_template.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/page_snapper.h"
#include "engine/ui/toggle.h"
#include "kit/kit.h"
#include "metagame/community/community_screens.h"
#include "metagame/config/game_configuration.h"
#include "metagame/palette/dez_color_image.h"
#include "scenes/footer/footer_button.h"
#include "scenes/footer/footer_controller.h"
#include "scenes/store/store_list_template.h"
#include "ui_toolkit/audio/dez_audio_manager.h"
#include "ui_toolkit/safe_area/safe_area.h"

namespace Tumbletile
{
namespace
{

namespace Anchor = Ui::Anchor;

// Used both for the strip itself and for the inset in BetweenBars, so page content starts exactly
// where the strip ends.
constexpr float TopBarHeight = 170;
constexpr float BarHeight = 200;
// The selected tab's highlight sticks out of the bar by this much. The rectangle handed to the
// community screens as their bottom bar grows by the same amount.
constexpr float RaisedTabRise = 44;

/// How far the bar reaches down, behind an ad or a system bar.
constexpr float BarSkirt = 400;

struct TabLook
{
    const char* name;
    const char* icon;
    Kit::Text caption;
};

/// The safe area, less the footer ad.
Ui::Node ClearArea(Ui::Node parent)
{
    const Ui::Node area = parent.Child("ClearArea");
    area.Add<SafeArea>({.compensateForFooter = true});
    return area;
}

// Later blocks lie over earlier ones. The base colour has a negative bottom inset, so it runs 400
// units past the node, while the node itself stays 200 high and tabs and dividers are placed
// against the visible part. The pale sheen covers the upper 42 percent, 84 of the 200 units.
Ui::Node BuildBar(Ui::Node parent)
{
    const Ui::Node bar = ClearArea(parent).Child("Footer").Dock(Ui::Edge::Bottom, BarHeight);
    bar.Block(Color::White()).Fill({.bottom = -BarSkirt}).With<DEZColorImage>(DezColorType::NavigationBarBaseColor);
    bar.Block(Color::White().WithAlpha(0.1f)).Dock(Ui::Edge::Top, BarHeight * 0.42f);
    bar.Block(Color::White()).Dock(Ui::Edge::Top, 8).With<DEZColorImage>(DezColorType::NavigationBarCircleColor);
    bar.Block(Kit::Palette::Navy.WithAlpha(0.3f)).Dock(Ui::Edge::Top, 6, {.top = -6});
    return bar;
}

// The position is a fraction of the bar's width: with four pages, 0 to 4 tabs before it give 0,
// 0.25, 0.5, 0.75 and 1. Without the casts, integer division would put all but the last divider at
// 0.
Ui::Node BuildDivider(Ui::Node bar, int tabsBefore)
{
    const float share = static_cast<float>(tabsBefore) / static_cast<float>(FooterController::PageCount);
    return bar.Block(Kit::Palette::Navy.WithAlpha(0.35f))
        .Named("Divider")
        .Size(4, 120)
        .CenterAt({share, 0.48f})
        .NoTaps();
}

// Each tab is anchored to its quarter of the bar instead of being given a width, so page 2 covers
// 0.5 to 0.75 on a screen of any size. The dividers are those at the tab's two edges.
FooterController::Tab BuildTab(Ui::Node bar, int page, const TabLook& look, Ui::Node canvas,
                               std::vector<Ref<SceneObject>> dividers)
{
    constexpr float Share = 1 / static_cast<float>(FooterController::PageCount);
    const float left = static_cast<float>(page) * Share;
    const Ui::Node tab = bar.Child(look.name).Stretch({left, 0}, {left + Share, 1});
    const Ui::Node face = Kit::MakePressable<Ui::Toggle>(tab);
    // The button action below plays the footer's own sound, so the general press feedback stays
    // mute.
    tab.Get<Kit::PressFeedback>()->SetSilent(true);
    const Ui::Node icon = Kit::Icon(face, look.icon, 136).Offset({0, -4});

    // The negative insets let the highlight grow out of the tab: 44 units above, 22 below and 2 to
    // each side.
    const Ui::Node highlight = face.Child("Highlight").Hidden();
    highlight.Icon(Kit::Frames::Glossy(Tone::Calm, 250))
        .Fill({.left = -2, .right = -2, .top = -RaisedTabRise, .bottom = -22})
        .With<DEZColorImage>(DezColorType::NavigationBarSelectedColor, Painters::Glossy(250));
    Kit::Label(highlight, look.caption, {.size = 50, .wrap = false}).Size(240, 64).At(Anchor::Bottom, {0, 18});
    // Starts hidden and is not shown by the toggle handler below. It goes out in the returned Tab,
    // which puts its visibility in the controller's hands.
    const Ui::Node selectedIcon = Kit::Icon(face, look.icon, 172).Offset({0, 66}).Hidden();

    const auto button = tab.Add<FooterButton>({.dividersToDisable = std::move(dividers), .highlight = highlight});
    button->SetButtonActions([selectedIcon] {
        DezAudioManager::Get()->HomeFooterButtonPressed();
        Tweens::Scale(selectedIcon, 1, 0.25f).From(0.7f).SetEase(Ease::OutBack);
    });
    const Ref<Ui::Toggle> toggle = tab;
    // The first tab creates the group on the bar and the other three find it there, so all four
    // toggles belong to one group.
    toggle->SetGroup(bar->GetOrAdd<Ui::ToggleGroup>());
    // The small icon and the highlight are opposites: one goes off as the other comes on.
    toggle->OnShowValue.Add(button, [button, icon](bool isOn) {
        icon.Active(!isOn);
        isOn ? button->OnHighlight() : button->OnDeselect();
    });
    return {.canvas = canvas, .toggle = toggle, .selectedIcon = selectedIcon};
}

/// Lies behind the community's canvas, which stays off until its level is reached.
void BuildCommunityLock(Ui::Node page)
{
    // The page already holds its canvas, so a new child would land in front of it. Moving the
    // notice to the first place puts it behind.
    const Ui::Node notice = page.Child("CommunityLock");
    notice->SetAsFirstSibling();
    Kit::Background(notice, "backgrounds/page");
    const Ui::Node card = Kit::Card(notice).Width(820).At(Anchor::Center);
    const Ui::Node picture = Kit::Icon(Kit::Well(card), "icons/community", 320);
    Kit::Icon(picture, "icons/lock", 150).CenterAt(Anchor::BottomRight, {-20, 60});
    Kit::Heading(card, Localized("footer_community_locked", "Unlocks at level {0}")
                           .With(GameConfiguration::Get().communityUnlockLevel));
    Kit::Body(card, Localized("footer_community_teaser", "Join the community to send and receive free lives!"));
}

/// The part of a page between the two bars.
Ui::Node BetweenBars(Ui::Node page, std::string name)
{
    // Without the navigation the content reaches down to the edge of the clear area. The insets
    // count from that area, not from the screen's edge, so the ad and the system bars are already
    // taken off.
    const float footerHeight = GameFeatures::BottomNavigationEnabled() ? BarHeight : 0;
    return ClearArea(page).Child(std::move(name)).Fill({.top = TopBarHeight, .bottom = footerHeight});
}

void BuildSidePages(FooterController::Wiring& wiring, Ui::Node topBar, Ui::Node bar)
{
    const FooterController::Tab& lives = wiring.tabs.at(FooterController::LivesBankPage);
    const FooterController::Tab& community = wiring.tabs.at(FooterController::CommunityPage);
    // The canvas's parent is the page node. The notice goes there and not into the canvas, as it
    // would otherwise vanish whenever the canvas is off.
    BuildCommunityLock(community.canvas->Owner()->Parent());
    const CommunityScreens screens = BuildCommunityScreens({
        .livesPage = lives.canvas,
        .communityPage = community.canvas,
        .topBar = topBar,
        .bottomBar = bar.Child("WithRaisedTab").Fill({.top = -RaisedTabRise}),
        .livesTab = lives.toggle,
        .communityTab = community.toggle,
        .communityIcon = community.toggle->Owner()->GetInChildren<Ui::Image>(),
    });
    const Ui::Node store = wiring.tabs.at(FooterController::StorePage).canvas;
    Kit::Background(store, "backgrounds/page");
    wiring.storePopup = BuildStoreList(BetweenBars(store, "StorePage"), StoreHost::FooterPage);
    wiring.livesButton = screens.livesButton;
    wiring.livesBankController = screens.livesBankController;
    wiring.communityView = screens.communityView;
}

}

FooterParts BuildFooter(Ui::Node parent)
{
    // The order must follow the Page enum, since the loop below picks a look by page number.
    const std::array<TabLook, FooterController::PageCount> looks = {{
        {"StoreTab", "icons/store", Localized("footer_store", "Store")},
        {"LivesTab", "icons/inbox", Localized("footer_lives", "Lives")},
        {"HomeTab", "icons/home", Localized("footer_home", "Home")},
        {"CommunityTab", "icons/community", Localized("footer_community", "Community")},
    }};

    const Ui::Scroller pages = parent.Pages(FooterController::HomePage);
    const Ui::Node topBar = Kit::SafeArea(parent).Child("TopBar").Dock(Ui::Edge::Top, TopBarHeight);
    const Ui::Node bar = BuildBar(parent);
    std::vector<Ui::Node> dividers;
    // Four tabs need five edges, hence the <=. Tab 2 takes dividers 2 and 3, and tab 3 shares
    // divider 3 with it.
    for (int edge = 0; edge <= FooterController::PageCount; ++edge)
        dividers.push_back(BuildDivider(bar, edge));

    FooterController::Wiring wiring = {.scrollSnap = pages.view, .tabs = {}};
    for (int page = 0; page < FooterController::PageCount; ++page)
    {
        const Ui::Node canvas = pages.content.Child("Page").Child("PageCanvas").With<Ui::Canvas>();
        wiring.tabs.at(page) = BuildTab(bar, page, looks.at(page), canvas, {dividers.at(page), dividers.at(page + 1)});
    }
    if (GameFeatures::BottomNavigationEnabled())
        BuildSidePages(wiring, topBar, bar);

    // Copied out first, because the initialisers below run in order and the first one moves the
    // wiring away. The backdrop is likewise created before the content, so it lies beneath it.
    const Ui::Node home = wiring.tabs.at(FooterController::HomePage).canvas;
    return {
        .controller = bar.Add<FooterController>(std::move(wiring)),
        .homePage = home,
        .homeBackdrop = home.Child("Backdrop"),
        .homeContent = BetweenBars(home, "HomePage"),
        .topBar = topBar,
    };
}

}
