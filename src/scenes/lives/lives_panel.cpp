/*
 * Offers lives in two modes, after a failed level or on request, and _isLevelFailed then steers
 * the title, the buttons and how the panel closes. SwitchPanel derives the visible page from the
 * hub's current state, and runs again when the amount or the unlimited state changes while the
 * panel is open. BuildLivesPanel makes the controls and subscribes the component to the lives item
 * once, whereas EnablePanel renews the countdown subscription at each opening.
 */
#include "scenes/lives/lives_panel.h"

#include "ads/helper/mrec_helper.h"
#include "foundation/events/game_event_listener.h"
#include "kit/kit.h"
#include "metagame/goods/game_inventory_item.h"
#include "metagame/hub/data_manager.h"
#include "metagame/lives_bank/lives_bank_controller.h"
#include "metagame/lives_bank/lives_bank_life_entry.h"
#include "metagame/timers/base_timer_controller.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "scenes/home/countdown_texts.h"
#include "scenes/level_end_dialog.h"
#include "ui_toolkit/panels/panel_template.h"

namespace Tumbletile
{
namespace
{

// Used for opening and for ClosePanel; the refill, unlimited and free-life paths hide with 0
// instead.
constexpr float AnimationDuration = 0.25f;
constexpr Vector2 WideButton = {660, 150};

// Returns a vector of its own, so claiming an entry can change the bank without disturbing a loop
// over the result. Without a bank controller it is empty.
std::vector<Ref<LivesBankLifeEntry>> BankedLives()
{
    const auto bank = LivesBankController::Get();
    return bank ? bank->GetActiveEntries() : std::vector<Ref<LivesBankLifeEntry>>();
}

Ui::Node BuildGoodNews(Ui::Node parent, const Kit::Art& heart, const Kit::Text& text)
{
    const auto page = parent.Column({.spacing = 30});
    Kit::Icon(Kit::Well(page), heart, 260);
    Kit::Heading(page, text);
    return page;
}

}

void LivesPanel::OnCreate()
{
    PanelWithBackground::OnCreate();
    for (const auto& button : {_ui.closeButton, _ui.continueButtonFullLives, _ui.continueButtonUnlimitedLives})
        button->OnClick.Add(this, &LivesPanel::ClosePanel);
    _ui.refillLivesButton->OnClick.Add(this, &LivesPanel::RefillLives);
    _ui.freeLivesButton->OnClick.Add(this, &LivesPanel::FreeLives);
    _ui.useFreeLivesButton->OnClick.Add(this, &LivesPanel::UseAsManyFreeLivesAsNeededToFill);
}

void LivesPanel::Show(Callback onLivesRefilled, Callback onPopupClosed)
{
    _onLivesRefilled = std::move(onLivesRefilled);
    _onPopupClosed = std::move(onPopupClosed);
    EnablePanel(true);
}

void LivesPanel::EnablePanel(bool popupModeLevelFailed)
{
    const auto hub = DataManager::Get();
    // After a failed level, one life or unlimited lives is enough to keep the panel shut. The
    // other mode skips this test, because it also has pages for full and unlimited lives.
    if (popupModeLevelFailed && (hub->LivesCount() > 0 || hub->HasUnlimitedLives()))
        return;
    _isLevelFailed = popupModeLevelFailed;

    const auto timer = hub->LivesTimer();
    // The timer outlives one opening, so the earlier subscription is dropped first; otherwise each
    // reopening would add another handler. The direct call below fills the label before the first
    // update arrives.
    timer->onTimeRemainingUpdate.RemoveAll(this);
    timer->onTimeRemainingUpdate.Add(this, &LivesPanel::OnLiveTimeRemainingChange);
    OnLiveTimeRemainingChange(timer->TimeRemaining());

    // Counted at opening: with 3 entries the badge reads 3 and the button works, with 0 it cannot
    // be pressed.
    const std::size_t banked = BankedLives().size();
    _ui.useFreeLivesButton->SetInteractable(banked > 0);
    _ui.useFreeLivesText->SetText(ToText(banked));
    _ui.useFreeLivesButton->Owner()->SetActive(_isLevelFailed);
    _ui.freeLivesButton->Owner()->SetActive(!_isLevelFailed);
    SwitchPanel();
    ShowPanel(AnimationDuration, true, MrecHelper::ShowOnBottom);
}

void LivesPanel::SwitchPanel()
{
    const auto hub = DataManager::Get();
    // At most one of the two flags is true, so exactly one page shows. Unlimited lives win over a
    // full count. After a failed level both flags are false, which keeps the refill page up
    // whatever the count.
    const bool isUnlimited = !_isLevelFailed && hub->HasUnlimitedLives();
    const bool isFull = !_isLevelFailed && !isUnlimited && hub->LivesCount() >= ConstantsDEZ::MAX_LIVES;
    Kit::SetText(_ui.headerTitle, _isLevelFailed ? Localized("dez_out_of_lives_title", "Out of lives!")
                                                 : Localized("dez_get_more_lives_title", "Lives"));
    _ui.livesAmountText->SetText(ToText(hub->LivesCount()));
    _ui.unlimitedLivesPopup->SetActive(isUnlimited);
    _ui.fullOfLivesPopup->SetActive(isFull);
    _ui.refillLivesPopup->SetActive(!isUnlimited && !isFull);
}

void LivesPanel::OnLivesChanged(int)
{
    if (IsOpen())
        SwitchPanel();
}

void LivesPanel::OnUnlimitedLivesChanges(bool isUnlimited)
{
    if (!IsOpen())
        return;
    // After a failed level, gaining unlimited lives ends the wait just as a paid refill does.
    if (_isLevelFailed && isUnlimited)
        HidePanel(_onLivesRefilled, 0);
    else
        SwitchPanel();
}

void LivesPanel::OnLiveTimeRemainingChange(TimeSpan timeRemaining)
{
    _ui.timeRemainingToGetLiveText->SetText(CountdownTexts::NextLife(timeRemaining));
}

void LivesPanel::RefillLives()
{
    if (!DataManager::Get()->RefillLives())
        return;
    if (_isLevelFailed)
        HidePanel(_onLivesRefilled, 0);
    else
        SwitchPanel();
}

void LivesPanel::FreeLives()
{
    ClosePanel();
    DuriRadiDurozavView::Get()->OpenLivesBank();
}

void LivesPanel::UseAsManyFreeLivesAsNeededToFill()
{
    // The count is read again before each claim. If every claim adds one life, a player two short
    // with three entries claims two, and the third stays in the bank.
    for (const auto& entry : BankedLives())
        if (DataManager::Get()->LivesCount() < ConstantsDEZ::MAX_LIVES)
            entry->ClaimLifeWithoutView();
    HidePanel({}, 0);
}

void LivesPanel::ClosePanel()
{
    MrecHelper::Hide();
    // Runs before the hiding starts. The callback can be empty, since EnablePanel may be called
    // without Show.
    if (_isLevelFailed && _onPopupClosed)
        _onPopupClosed();
    HidePanel({}, AnimationDuration);
}

Ref<LivesPanel> BuildLivesPanel(Ui::Node parent)
{
    const auto dialog = LevelEndDialog(parent, "LivesPanel");
    const auto refill = dialog.body.Column({.spacing = 26});
    const auto well = Kit::WellRow(refill);
    const auto amount = Kit::Label(Kit::Icon(well, "icons/heart", 230), "", {.size = 104});
    const auto countdown = well.Column({.spacing = 12}).Grow();
    Kit::Body(countdown, Localized("lives_next_life", "Next life in"));
    const auto timer = Kit::Pill(countdown, "", {.icon = "icons/stopwatch", .size = {360, 92}});
    const auto buy = Kit::PriceButton(refill, "RefillLives", Tone::Go, Localized("lives_refill", "Refill"),
                                      ToText(DataManager::LivesRefillCost), {.size = WideButton});
    const auto freeLives = Kit::Button(refill, "FreeLives", Tone::Calm, Localized("lives_free", "Free lives"),
                                       {.size = WideButton, .icon = "icons/inbox"});
    const auto useFree = Kit::Button(refill, "UseFreeLives", Tone::Calm, Localized("lives_use_free", "Use free lives"),
                                     {.size = WideButton});
    const auto full = BuildGoodNews(dialog.body, "icons/heart", Localized("lives_full", "Your lives are full!"));
    const auto unlimited =
        BuildGoodNews(dialog.body, "icons/heart_unlimited", Localized("lives_unlimited", "You have unlimited lives!"));
    const auto goOn = Localized("lives_continue", "Continue");

    // The fields must keep the order in which Wiring declares them, as designated initializers
    // require.
    const auto panel = dialog.root.Add<LivesPanel>({
        .panel = DialogPanel(dialog),
        .headerTitle = dialog.title,
        .closeButton = dialog.close,
        .refillLivesPopup = refill,
        .livesAmountText = amount,
        .timeRemainingToGetLiveText = timer.label,
        .refillLivesButton = buy,
        .freeLivesButton = freeLives,
        .useFreeLivesButton = useFree,
        .useFreeLivesText = Kit::Badge(useFree.face, "0").label,
        .fullOfLivesPopup = full,
        .continueButtonFullLives = Kit::Button(full, "Continue", Tone::Go, goOn),
        .unlimitedLivesPopup = unlimited,
        .continueButtonUnlimitedLives = Kit::Button(unlimited, "Continue", Tone::Go, goOn),
    });
    const auto lives = GameInventoryItem::WithKey(ConstantsDEZ::LIVES_KEY);
    Listen(dialog.root, lives->OnItemAmountChanged, panel, &LivesPanel::OnLivesChanged);
    Listen(dialog.root, lives->OnItemUnlimitedStateChanged, panel, &LivesPanel::OnUnlimitedLivesChanges);
    return panel;
}

}
