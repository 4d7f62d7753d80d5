/*
 * Runs the event's panels: the invitation, the room, the rules, the end of a period and the
 * extension. Starting from the invitation writes the record and queues the main panel, which picks
 * the room of the current theme and lets the controller fill it through SetupRenovateView. The end
 * panel settles a claimed tier, reports an unfinished event and then resets it. Progress is kept
 * in the shared record and not in the panels, so the order in which flags are written and the
 * reset happens matters.
 */
#include "events/renovate/renovate_panels.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "engine/storage/prefs.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "events/challenge_analytics_gate.h"
#include "events/renovate/renovate_controller.h"
#include "events/renovate/renovate_data_manager.h"
#include "events/renovate/renovate_event_content.h"
#include "events/renovate/renovate_event_loader.h"
#include "events/renovate/renovate_event_view.h"
#include "events/renovate/renovate_header.h"
#include "events/renovate/renovate_properties.h"
#include "metagame/hub/data_manager.h"
#include "metagame/popups/popup_manager.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "platform/localization/localization_controller.h"
#include "platform/localization/localized_rich_text.h"
#include "runtime/format.h"
#include "runtime/strings.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

namespace
{

// This and Record below dereference without a test, so the panels may be used only while the
// controller and the data manager exist.
RenovateController& Controller()
{
    return *RenovateController::Get();
}

RenovateDataManager& Record()
{
    return *RenovateDataManager::Get();
}

}

// The start popup.

std::pair<std::string, std::string> RenovateViewActivator::TitleOf(const std::string& titleKey)
{
    // The key is built in either case; only the fallback differs. An empty title key takes the
    // fixed text, and any other is put in capitals into the themed one.
    const std::string key = Format(TitleLocalizedKey, titleKey);
    if (titleKey.empty())
        return {key, TitleFallback};
    return {key, Format(TitleLocalizedFallback, Strings::ToUpper(titleKey))};
}

void RenovateViewActivator::Initialise(Ref<BaseChallengeController> baseChallenge)
{
    ChallengeActivatorPanel::Initialise(std::move(baseChallenge));
    _ui.startButton->OnClick.Add(this, &RenovateViewActivator::ActivateRenovate);
}

void RenovateViewActivator::OnShow()
{
    const auto loader = RenovateEventLoader::Instance();
    auto [key, fallback] = TitleOf(loader->TitleKey());
    _ui.titleLocalized->SetLocalizationKey(std::move(key), std::move(fallback));
    _ui.heroImage->SetSprite(loader->ActivatorHeroImage());
    // A locked event changes only the texts. An open one also writes to the record and reports a
    // state, so showing this popup is not free of effects.
    if (_challengeController->IsLocked())
        SetUpLocked();
    else
        SetUp();
    ChallengeActivatorPanel::OnShow();
    _ui.canvasGroup->SetBlocksRaycasts(true);
}

void RenovateViewActivator::SetUpLocked()
{
    _ui.startLabel->SetLocalizationKey("dez_race_continue", "CONTINUE");
    // The level comes from the event's properties: a minimum of 20 reads "Unlocks at level 20".
    _ui.levelLabelUnder->SetLocalizationKey("dez_race_activator_unlocks", "Unlocks at level {0}",
                                            {ToText(_challengeController->GetProperties()->minimumLevel)});
}

void RenovateViewActivator::SetUp()
{
    _challengeController->EnableButtonsOnScreen(false);
    // The record keeps the flag and the buttons show it. Both are set, because the home button
    // reads the record again whenever the connection changes.
    Record().SetWaitingStart(true);
    Controller().SetButtonsWaitingStart(true);
    Record().SetFirstTimeShowing(false);
    Record().SetForceOpenView(false);
    _ui.startLabel->SetLocalizationKey("dez_renovate_start", "RENOVATE");
    _ui.levelLabelUnder->SetLocalizationKey("dez_renovate_description",
                                            "Complete the renovation\nbefore the event ends and\nwin amazing rewards!");
    // The reported state is -1 for an invitation, 0 once the player has started and -2 when the
    // period ends unfinished.
    ChallengeAnalyticsGate::SendState(RenovateController::StateKey, "-1");
}

void RenovateViewActivator::ActivateRenovate()
{
    // An invitation left open past the end of its window closes and opens no room: that window has no period left
    // to start, and its end resets the event.
    if (_challengeController->IsLocked() || !_challengeController->IsEventPeriodActive())
        return;
    Record().SetFirstTimeShowing(false);
    Record().SetForceOpenView(false);
    Record().SetWaitingStart(false);
    Controller().SetButtonsWaitingStart(false);
    // This flag stays set for the whole run of the event; RenovateViewEnded clears it again.
    Record().SetIsExpired(true);
    PopupManager::Instance().ForceAddToQueue(_challengeController->GetMainPanel(), 0);
    Record().IncreaseAmountOfTimesActivated();
    ChallengeAnalyticsGate::SendState(RenovateController::StateKey, "0");
}

// The main panel.

void RenovateViewMain::OnCreate()
{
    ChallengeMainPanel::OnCreate();
    // The member holds the key before this line and the translated text after it, so the lookup
    // must happen only once.
    _timerFinishedLocalizedString = LocalizationController::Get(_timerFinishedLocalizedString, "Finished");
}

void RenovateViewMain::Initialise(Ref<BaseChallengeController> baseChallenge)
{
    ChallengeMainPanel::Initialise(std::move(baseChallenge));
    _ui.infoButton->OnClick.Add(this, [] {
        if (const auto audio = DezAudioManager::Get())
            audio->PopupOpenButtonPressed();
        Controller().ShowInfoView(false);
    });
    _ui.playButton->OnClick.Add(this, &RenovateViewMain::OnPlay);
}

void RenovateViewMain::OnShow(Callback extraCallback)
{
    // The panel cannot be closed by its button until the opening has ended and the callback below
    // has run.
    _ui.closeButton->SetInteractable(false);
    // The room sets itself up only while it is on the screen, so the panel is opened first, in the same frame.
    ChallengeMainPanel::OnShow([this, extraCallback = std::move(extraCallback)] {
        _ui.closeButton->SetInteractable(true);
        if (extraCallback)
            extraCallback();
    });
    SetupSceneBeforeShow();
    Record().SetForceOpenView(false);
}

void RenovateViewMain::SetupSceneBeforeShow()
{
    const auto& content = RenovateEventLoader::Instance()->EventContent();
    if (content)
    {
        // A room is built the first time its content is shown and kept for later openings. The
        // lookup adds an empty entry for new content, which the next lines fill.
        auto& room = _rooms[content];
        if (!room)
            room = _ui.buildRoom(_ui.renovateHolder, *content);
        // The chosen room is switched on and all others off before the controller sets it up,
        // since a room can be set up only while it is on the screen.
        for (const auto& [theme, other] : _rooms)
            other->Owner()->SetActive(other == room);
        _current = room;
    }
    // The controller is called after _current is chosen, because SetupRenovateView passes its data
    // to that room.
    Controller().SetupOpenRenovationEventView();
    _ui.header->UpdateStill(false);
}

void RenovateViewMain::SetupRenovateView(const RenovateTierSaveData& tierSaveData,
                                         std::function<void(int)> onStepClaimed,
                                         std::function<void()> onAnimationComplete, bool isFinalTier, bool isOpen,
                                         const OrderedMap<int, int>& previousStepsWithAmount,
                                         std::function<void(int)> onStepCollectedCollectablesAnimationCompleted,
                                         const RenovateEventConfiguration& eventConfiguration)
{
    // Without a room, as when no content has arrived or the panel has closed, the data and the
    // callbacks are dropped.
    if (!_current)
        return;
    _current->Setup(tierSaveData, previousStepsWithAmount, std::move(onStepClaimed), std::move(onAnimationComplete),
                    isFinalTier, isOpen, std::move(onStepCollectedCollectablesAnimationCompleted), eventConfiguration,
                    [this] { OnPlay(); });
}

void RenovateViewMain::OnPlay()
{
    // The flag must be set before OnClose, which reads it to choose between counting the goods
    // quietly and letting them fly. The level opens from the callback, once the panel has closed.
    _doNotShowRewardsAndClearPopupsQueue = true;
    OnClose(false, [] { DataManager::Get()->OpenLevel(false); });
}

void RenovateViewMain::ToggleBottomButtons(bool show)
{
    const Ref<Ui::CanvasGroup>& row = _ui.botButtonsCanvasGroup;
    // The row stops taking presses at once in both directions. When shown it takes them again only
    // after the fade of half a second, so a half-visible button does not react.
    row->SetInteractable(false);
    Tweens::Complete(row);
    if (show)
        Tweens::Fade(row, 1, 0.5f).OnComplete([row] { row->SetInteractable(true); });
    else
        Tweens::Fade(row, 0, 0.5f);
}

void RenovateViewMain::OnFixedUpdate()
{
    ChallengeMainPanel::OnFixedUpdate();
    // Written after the base class has had its turn, so the finished text replaces the timer of a
    // completed event.
    if (IsShowing() && Record().GetIsCompleted())
        _ui.timeText->SetText(_timerFinishedLocalizedString);
}

void RenovateViewMain::OnClose(bool instant, Callback extraOnCloseCallback)
{
    // A second call while the panel is already closed has no effect, and its callback is not run.
    if (!IsShowing())
        return;
    // The room is only hidden and stays in _rooms for the next opening. Clearing _current makes
    // SetupRenovateView ignore calls until then.
    if (_current)
        _current->Owner()->SetActive(false);
    _current = {};
    if (_doNotShowRewardsAndClearPopupsQueue)
    {
        // The player goes to play: nothing waiting in the queue shows first, and the goods won in the room, which
        // are the player's already, are counted on the top bar instead of flying to it.
        PopupManager::Instance().ClearQueue();
        _challengeController->ClearRewardsReceivedCache();
        DuriRadiDurozavView::Get()->UpdateTopHudCoinsAndLives();
    }
    ChallengeMainPanel::OnClose(instant, [this, extraOnCloseCallback = std::move(extraOnCloseCallback)] {
        if (extraOnCloseCallback)
            extraOnCloseCallback();
        // The stored action is taken out before it runs, so it runs once, and may itself store
        // another for the next closing. It follows the caller's own callback.
        if (const auto action = std::exchange(_customOnCloseJustInCase, {}))
            action();
        _doNotShowRewardsAndClearPopupsQueue = false;
    });
}

// The how-to panel.

void RenovateViewInfo::Initialise()
{
    HidePanel();
    _ui.closeButton->OnClick.Add(this, [this] { HidePanel(); });
}

void RenovateViewInfo::OnShow(bool animated)
{
    _ui.imageToLoadInto->SetSprite(RenovateEventLoader::Instance()->TutorialImage());
    if (!animated)
    {
        for (const Ref<Ui::CanvasGroup>& item : _ui.listOfItems)
            item->SetAlpha(1);
        ShowPanel();
        return;
    }
    // The items are made invisible before the panel appears, or they would be seen for a moment
    // ahead of their fade.
    for (const Ref<Ui::CanvasGroup>& item : _ui.listOfItems)
        item->SetAlpha(0);
    _ui.closeButton->SetInteractable(false);
    ShowPanel(DefaultDuration, true, [this] { StartOpeningRoutine(RevealItems()); });
}

Task<> RenovateViewInfo::RevealItems()
{
    float last = 0;
    for (std::size_t index = 0; index < _ui.listOfItems.size(); ++index)
    {
        // Each item starts 0.2 seconds after the one before and takes 0.4. With three items the
        // last starts at 0.4 and ends at 0.8, which is when the close button comes on. An empty
        // list gives a wait of 0.
        const float delay = 0.2f * static_cast<float>(index);
        Tweens::Fade(_ui.listOfItems[index], 1, 0.4f).SetDelay(delay);
        last = delay + 0.4f;
    }
    co_await Delay(last);
    _ui.closeButton->SetInteractable(true);
}

// The end of a period.

void RenovateViewEnded::OnShow(Callback)
{
    // The order of the conditions below counts. FinishClaimedTier does work of its own, so it must
    // not be called for tier 0, and completion is read after it because paying the last tier can
    // bring it about.
    RenovateDataManager& record = Record();
    // A tier whose last step was claimed in time is paid before the room is reset, even when the room closed, or the
    // game stopped, before its renovation had played. The start tier pays nothing, and would open the rules. A room
    // finished so has reported its end already.
    const bool finished =
        record.GetCurrentTierData().tierNumber > 0 && Controller().FinishClaimedTier() && record.GetIsCompleted();
    record.SetIsExpired(false);
    // An end is reported only for an unfinished event that has a saved state, that is, one that
    // was at least offered to the player.
    if (!finished && Prefs::HasKey(RenovateController::StateKey))
    {
        // The step and the theme name are read here, while the record still holds them; the reset
        // further down comes after the report for that reason.
        const std::string step = ToText(record.GetCurrentAnalyticsStep());
        Analytics::ChallengeReport report = Controller().Report(step);
        report.extraParameters = {{"theme_name", record.GetLastSelectedEvent()}};
        ChallengeAnalyticsGate::SendEnd(std::move(report), {.result = step, .resultExtra = "", .endReason = "expired"});
        ChallengeAnalyticsGate::SendState(RenovateController::StateKey, "-2");
    }
    _challengeController->DisableButtonsOnScreen();
    PopupManager::Instance().SetActivePopup(this);
    OnClose(false, {}, true);
    // The reset comes last but for the dates, which are worked out anew on the cleared event.
    _challengeController->DevelopmentReset();
    Controller().ForceUpdateDates();
}

// The extend panel.

void RenovateViewExtend::Initialise()
{
    // The panel starts hidden and appears only through OnShow. The close button just hides it,
    // while the other button runs Extend.
    HidePanel();
    _ui.closeButton->OnClick.Add(this, [this] { HidePanel(); });
    _ui.extendButton->OnClick.Add(this, &RenovateViewExtend::Extend);
}

void RenovateViewExtend::OnShow()
{
    ShowPanel();
}

}
