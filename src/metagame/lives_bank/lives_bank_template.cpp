/*
 * Builds the lives bank's page and returns the controller that runs it. A column holds the banner,
 * the fill bar, a body and a hint; the body holds both the scroll list and the invitation, of
 * which the controller shows one at a time. BuildLifeEntry does not run here: it is handed over as
 * the template from which the controller makes a row for each gift. The controller and the data
 * manager sit on the page, the panel on the content that it switches on and off.
 */
#include "metagame/lives_bank/lives_bank_template.h"

#include "challenges/core/challenge_dev_menu_template.h"
#include "engine/assets/asset_link.h"
#include "kit/kit.h"
#include "kit/plain.h"
#include "metagame/community/ask_now_button_controller.h"
#include "metagame/community/development/live_request_templates.h"
#include "metagame/lives_bank/lives_bank_data_manager.h"
#include "metagame/lives_bank/lives_bank_dev_menu.h"
#include "metagame/lives_bank/lives_bank_life_entry.h"
#include "metagame/lives_bank/lives_bank_properties.h"
#include "metagame/lives_bank/lives_bank_view_main.h"
#include "ui_toolkit/panels/panel_template.h"

namespace Tumbletile
{

namespace
{

// The texts stay empty until SetupButton fills them in for a gift. The height of 190 belongs to
// the root, which is what the closing animation collapses to 0.
Ref<LivesBankLifeEntry> BuildLifeEntry(Ui::Node parent)
{
    const auto root = parent.Child("BankedLife").Height(190);
    const auto row = Kit::Panel(root, Tone::Card).Fill();
    const auto heart = Kit::Icon(row, "icons/heart", 120);
    const auto heartAmount = Kit::Title(heart, "", Tone::Danger, 52).Fill(Ui::Insets{.bottom = 8});
    const auto texts = row.Column().Grow();
    const auto sender = Kit::Caption(texts, "", TextAlign::Left).Height(50);
    const auto gift = Kit::Body(texts, "", TextAlign::Left).Height(62);
    const auto use = Kit::Button(row, "UseLife", Tone::Go, Localized("lives_bank_use", "Use"), {.size = {250, 112}});
    // Hangs on the root beside the card, so the card's scaling on removal leaves it alone. It
    // starts invisible and takes no taps, because it stays in place over the row while faded out.
    const auto message = root.Image(Kit::Frames::Well(Kit::Palette::Navy)).Fill({24, 300, 26, 44}).NoTaps().Opacity(0);
    return root.Add<LivesBankLifeEntry>({
        .container = row,
        .whoGivesU = sender,
        .whatGivesU = gift,
        .whatGivesUHeart = heartAmount,
        .useLife = use,
        .moreLivesDescription = message,
        .moreLivesDescriptionText = Kit::Label(message, "").Fill(16),
    });
}

Ui::Node BuildInvitation(Ui::Node parent)
{
    // Hidden until the controller's first count decides between it and the list.
    const auto card = Kit::Card(parent).Width(860).At(Ui::Anchor::Center).Hidden();
    Kit::Icon(card, "icons/heart_empty", 240);
    Kit::Heading(card, Localized("lives_bank_empty_title", "No lives in store"));
    Kit::Body(card, Localized("lives_bank_empty_text", "Ask the community, and other players will send you some."));
    const auto ask = Kit::Button(card, "AskNow", Tone::Go, Localized("lives_bank_ask_now", "Ask now"));
    card.Add<AskNowButtonController>(Ref<Ui::Button>(ask));
    return card;
}

Ref<LivesBankDevMenu> BuildDevMenu(Ui::Node page, const Ref<LiveRequestController>& requestSystem)
{
    // Right of the page's banner, clear of the bar of free lives below it.
    const auto menu = DevMenuFrame(page, "LivesBankDevMenu", "Lives bank", {.unfoldAt = {-70, -229}});
    // Sorted one step below the popups, so that they cover it. It starts hidden, and the
    // controller's Initialise later tells it whether the test device is enabled.
    menu.root.SortAt(Kit::OrderOf(Kit::Layer::Popups) - 1).Hidden();
    const auto bank = Kit::Plain::Section(menu.body, "Bank");
    // Made before the Delete all button, which joins the same section in the wiring below, so the
    // adding buttons come first.
    const auto adding = Kit::Plain::Row(bank);
    const auto lives = Kit::Plain::Row(Kit::Plain::Section(menu.body, "Regular lives"));
    BuildLiveRequestTimelineView(Kit::Plain::Section(menu.body, "Today's new requests"), requestSystem);
    BuildLiveRequestListView(Kit::Plain::Section(menu.body, "Open requests"), requestSystem);
    return menu.root.Add<LivesBankDevMenu>({
        .menu = menu.wiring,
        .deleteAllLives = Kit::Plain::Button(bank, "DeleteAllLives", "Delete all", Tone::Danger),
        .add1Life = Kit::Plain::Button(adding, "Add1Life", "Add 1"),
        .add1LifeIgnoreMax = Kit::Plain::Button(adding, "Add1LifeIgnoreMax", "Add 1, no limit"),
        .add0Life = Kit::Plain::Button(adding, "Add0Life", "Add an empty gift"),
        .lose1Life = Kit::Plain::Button(lives, "Lose1Life", "Lose 1"),
        .lose5Life = Kit::Plain::Button(lives, "Lose5Life", "Lose 5"),
        .killUnlimited = Kit::Plain::Button(lives, "KillUnlimited", "Unlimited -60 min"),
    });
}

}

Ref<LivesBankController> BuildLivesBank(Ui::Node page, Ui::Node content, Ref<LiveRequestController> requestSystem,
                                        Ref<CommunityBadgeController> badge)
{
    const auto column = content.Column({.spacing = 24, .padding = {40, 40, 24, 56}}).Named("LivesBank").Fill();
    Kit::Banner(column, Localized("lives_bank_title", "Free lives"));
    const auto bar = Kit::ProgressBar(column, Tone::Danger, 84);
    // Takes the height that the banner, the bar and the hint leave. Swapping the list for the
    // invitation inside it therefore moves none of them.
    const auto body = column.Child("Body").Grow();
    const auto list = Kit::ScrollList(body, {}, 8);
    Kit::Label(column, Localized("lives_bank_hint", "Lives you are given wait here until you need them."), {.size = 38})
        .Height(100);

    // The page slides in with the navigation, so the panel itself is open from the start and has no animation.
    const auto panel = content.Add<LivesBankViewMain>(PanelSetup{
        .container = column,
        .settings = {.openAnimation = PanelAnimation::None,
                     .closeAnimation = PanelAnimation::None,
                     .startDisabled = false},
    });
    // The wiring is complete before the controller is added, so its data manager and debug panel
    // already exist by then. `requestSystem` is copied, because BuildDevMenu needs it again
    // further down and a move would leave it empty; `badge` has no later use and is moved.
    return page.Add<LivesBankController>({
        .properties = AssetLink<LivesBankProperties>("community/lives_bank").Get(),
        .challengeDataManager = page.Add<LivesBankDataManager>(),
        .requestSystem = requestSystem,
        .mainView = panel,
        .fillBarImage = bar.fill,
        .fillBarText = bar.label,
        .entriesHolder = list.content,
        .lifeTemplate = BuildLifeEntry,
        .livesHolder = list.view,
        .askCommunityPopup = BuildInvitation(body),
        .livesBadgeController = std::move(badge),
        .devMenu = BuildDevMenu(page, requestSystem),
    });
}

}
