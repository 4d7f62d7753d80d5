/*
 * Drives the jigsaw's screens: the offer that starts a puzzle, the board, the rules, the bubble
 * under the board and the unseen end of a window. The offer, the board and the end share the
 * controller's record. SetUp marks the offer as waiting; ActivateJigsaw clears that mark, makes
 * the pieces and queues the main panel, whose opening starts placing them. JigsawViewEnded reports
 * the end and resets the event. The main panel needs its camera from PassOverCameraReference
 * before it is shown or closed.
 */
#include "events/jigsaw/jigsaw_panels.h"

#include "analytics/api/analytic_strings.h"
#include "challenges/core/base_challenge_properties.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "events/challenge_analytics_gate.h"
#include "events/jigsaw/jigsaw_board_camera.h"
#include "events/jigsaw/jigsaw_controller.h"
#include "events/jigsaw/jigsaw_data_manager.h"
#include "events/jigsaw/jigsaw_machine.h"
#include "events/jigsaw/jigsaw_rules.h"
#include "kit/kit.h"
#include "metagame/clock/app_time.h"
#include "metagame/hub/data_manager.h"
#include "metagame/popups/popup_manager.h"
#include "metagame/view/duri_radi_durozav_view.h"

namespace Tumbletile
{

namespace
{

constexpr float FadeSeconds = 0.2f;
constexpr float BubbleSeconds = 3;

}

// The activator.

JigsawController& JigsawViewActivator::Challenge() const
{
    return *_challengeController.As<JigsawController>();
}

void JigsawViewActivator::Initialise(Ref<BaseChallengeController> baseChallenge)
{
    ChallengeActivatorPanel::Initialise(std::move(baseChallenge));
    _ui.startButton->OnClick.Add(this, &JigsawViewActivator::ActivateJigsaw);
}

void JigsawViewActivator::OnShow()
{
    _ui.preview->SetSprite(JigsawEventLoader::LoadImage(AppTime::Get()->CurrentDateTime().Month()));
    // The lock decides the texts, and only the unlocked branch touches the record.
    if (_challengeController->IsLocked())
        SetUpLocked();
    else
        SetUp();
    ChallengeActivatorPanel::OnShow();
}

void JigsawViewActivator::SetUpLocked()
{
    Kit::SetText(_ui.startLabel, Localized("dez_race_continue", "CONTINUE"));
    Kit::SetText(_ui.levelLabelUnder, Localized("dez_race_activator_unlocks", "Unlocks at level {0}")
                                          .With(_challengeController->GetProperties()->minimumLevel));
}

void JigsawViewActivator::SetUp()
{
    JigsawController& challenge = Challenge();
    JigsawDataManager& record = challenge.Record();
    challenge.EnableButtonsOnScreen(false);
    // Merely showing the offer changes the record: it waits for a start until ActivateJigsaw
    // clears this flag and the one on the buttons.
    record.SetWaitingStart(true);
    challenge.SetButtonsWaitingStart(true);
    record.SetFirstTimeShowing(false);
    record.SetForceOpenView(false);
    Kit::SetText(_ui.startLabel, Localized("dez_race_start", "START"));
    Kit::SetText(_ui.levelLabelUnder,
                 Localized("dez_jigsaw_description",
                           "Complete the puzzle to reveal\na mythical place and\nwin amazing prizes!"));
    JigsawController::SendState("-1");
}

// The start button keeps this handler while the event is locked, hence the IsLocked test.
void JigsawViewActivator::ActivateJigsaw()
{
    // An invitation left open past the end of its window closes and starts nothing: that window has no period left
    // to start, and its end resets the event.
    if (_challengeController->IsLocked() || !_challengeController->IsEventPeriodActive())
        return;
    JigsawController& challenge = Challenge();
    JigsawDataManager& record = challenge.Record();
    // The pieces come before the main panel is queued, because its opening starts placing them. A
    // side of 10 gives 100 pieces, the same number as the third tier's threshold, so the two
    // change together.
    _ui.machine->GenerateNewPieces(JigsawRules::BoardSize);
    record.SetFirstTimeShowing(false);
    record.SetForceOpenView(false);
    record.SetWaitingStart(false);
    challenge.SetButtonsWaitingStart(false);
    // Goes up at the start, while the period is still active, and comes down in
    // JigsawViewEnded::OnShow. It does not mean that the window is over.
    record.SetIsExpired(true);
    PopupManager::Instance().ForceAddToQueue(challenge.GetMainPanel(), 0);
    const std::string period = challenge.FindCurrentActivePeriod();
    Prefs::SetString(AnalyticStrings::JIGSAW_STATE, period);
    ChallengeAnalyticsGate::SendStart({.periodId = period,
                                       .attemptNumber = "1",
                                       .challengeName = AnalyticStrings::JIGSAW_NAME,
                                       .stateUserProperty = AnalyticStrings::JIGSAW_STATE,
                                       .state = "0"});
    JigsawController::SendState("0");
}

// The main panel.

JigsawController& JigsawViewMain::Challenge() const
{
    return *_challengeController.As<JigsawController>();
}

void JigsawViewMain::OnCreate()
{
    ChallengeMainPanel::OnCreate();
    // The bubble's OnPlay closes this panel through the reference, so it is set before the bubble
    // can be opened from here.
    _ui.informationPopup->SetMainPanel(this);
    _ui.infoButton->OnClick.Add(this, [this] { _ui.informationPopup->OnShow(); });
}

void JigsawViewMain::PassOverCameraReference(Ref<JigsawBoardCamera> camera)
{
    _myCamera = std::move(camera);
    _myCamera->Owner()->SetActive(false);
}

void JigsawViewMain::OnShow(Callback)
{
    _myCamera->Owner()->SetActive(true);
    Challenge().Record().SetForceOpenView(false);
    OpenAsPopup([this] {
        JigsawDataManager& record = Challenge().Record();
        if (record.GetFirstTimeOfTheWeek())
        {
            // Cleared as the rules go up, so later openings skip them until the flag is set again.
            // Placing starts either way.
            record.SetFirstTimeOfTheWeek(false);
            Challenge().ShowInfoView(true);
        }
        _ui.machine->StartRoutine(_ui.machine->PlaceAPiece());
    });
}

void JigsawViewMain::OnClose(bool instant, Callback extraOnCloseCallback)
{
    Close(instant, [this, extra = std::move(extraOnCloseCallback)] {
        // Switched off in the callback rather than before Close, so the board is still drawn while
        // the panel goes. The caller's own step runs last and may be empty.
        _myCamera->Owner()->SetActive(false);
        if (extra)
            extra();
    });
}

// The ended popup.

void JigsawViewEnded::OnShow(Callback)
{
    JigsawController& challenge = *_challengeController.As<JigsawController>();
    challenge.Record().SetIsExpired(false);
    // Sent before DevelopmentReset, while the state of the window that ended is still there.
    // Despite its name, that reset is part of the ordinary end.
    challenge.SendExpiredEnd();
    challenge.DisableButtonsOnScreen();
    OnClose(false, {}, true);
    challenge.DevelopmentReset();
    challenge.ForceUpdateDates();
}

// The rules.

void JigsawViewInfo::Initialise()
{
    HidePanel({}, 0);
    for (const auto& button : {_ui.closeButton, _ui.continueButton})
        button->OnClick.Add(this, [this] { HidePanel(); });
}

void JigsawViewInfo::SetButtonsInteractable(bool interactable) const
{
    _ui.closeButton->SetInteractable(interactable);
    _ui.continueButton->SetInteractable(interactable);
}

void JigsawViewInfo::OnShow(bool animated)
{
    if (!animated)
    {
        // An animated opening starts with clear lines and dead buttons, so both are set here and
        // not taken as they were left.
        for (const auto& item : _ui.listOfItems)
            item->SetAlpha(1);
        SetButtonsInteractable(true);
        return ShowPanel();
    }
    for (const auto& item : _ui.listOfItems)
        item->SetAlpha(0);
    SetButtonsInteractable(false);
    ShowPanel(DefaultDuration, true, [this] {
        Sequence fades = Sequence::Create(this);
        // Each line starts 0.2 seconds after the one before and takes 0.4. Four lines start at 0,
        // 0.2, 0.4 and 0.6, and the last is done at 1.0.
        for (std::size_t index = 0; index < _ui.listOfItems.size(); ++index)
            fades.Insert(0.2f * static_cast<float>(index), Tweens::Fade(_ui.listOfItems[index], 1, 0.4f));
        // Appended, so the buttons wake after the last line however many there are.
        fades.AppendCallback([this] { SetButtonsInteractable(true); });
    });
}

// The bubble.

void JigsawInformationPopup::OnCreate()
{
    _ui.myButton->OnClick.Add(this, &JigsawInformationPopup::OnPlay);
}

void JigsawInformationPopup::OnEnable()
{
    // Starts from closed whatever the last disabling interrupted: an _isOpen left true would make
    // OnShow return at once.
    SetTakesTaps(false);
    _ui.group->SetAlpha(0);
    _isOpen = false;
}

void JigsawInformationPopup::SetTakesTaps(bool takes) const
{
    // Faded out, it lets the taps through to the board's buttons.
    _ui.group->SetInteractable(takes);
    _ui.group->SetBlocksRaycasts(takes);
}

void JigsawInformationPopup::OnShow()
{
    // A second tap on the info button must not start another sequence on the same group. The flag
    // holds until the fade out has ended.
    if (_isOpen)
        return;
    const bool complete = JigsawController::Get()->Record().GetIsCompleted();
    _ui.playMore->SetActive(!complete);
    _ui.completedObject->SetActive(complete);
    _isOpen = true;
    Sequence::Create(this)
        .Append(Tweens::Fade(_ui.group, 1, FadeSeconds))
        .AppendCallback([this] { SetTakesTaps(true); })
        .AppendInterval(BubbleSeconds)
        .Append(Tweens::Fade(_ui.group, 0, FadeSeconds))
        .AppendCallback([this] {
            SetTakesTaps(false);
            _isOpen = false;
        });
}

void JigsawInformationPopup::OnPlay()
{
    // Dropping the queue keeps a waiting popup from opening between the board and the level. The
    // level itself opens from the close callback, after the camera is off.
    PopupManager::Instance().ClearQueue();
    DuriRadiDurozavView::Get()->UpdateTopHudCoinsAndLives();
    _mainPanel->OnClose(false, [] { DataManager::Get()->OpenLevel(false); });
}

// The footer.

void JigsawFooter::FadeOut()
{
    // Off before the fade starts, while FadeIn turns it on after its fade has ended, so a
    // half-faded footer does not react.
    _canvasGroup->SetInteractable(false);
    Tweens::Fade(_canvasGroup, 0, FadeSeconds);
}

void JigsawFooter::FadeIn()
{
    Tweens::Fade(_canvasGroup, 1, FadeSeconds).OnComplete([this] { _canvasGroup->SetInteractable(true); });
}

}
