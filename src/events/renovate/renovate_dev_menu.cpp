/*
 * Lets a tester change the running event and see the result at once. A step's row changes that
 * step's amount in the stored record, resets the room view and has the menu reload its rows. The
 * stepper works on the objects of the current room and leaves the record alone. Changes of tier,
 * theme or the whole event go through the controller or the record and close the menu, whose
 * contents would no longer fit.
 */
#include "events/renovate/renovate_dev_menu.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "events/renovate/renovate_controller.h"
#include "events/renovate/renovate_data_manager.h"
#include "events/renovate/renovate_event_content.h"
#include "events/renovate/renovate_event_loader.h"
#include "events/renovate/renovate_event_view.h"
#include "events/renovate/renovate_panels.h"
#include "events/renovate/renovate_properties.h"
#include "events/renovate/renovation_objects.h"
#include "runtime/format.h"

namespace Tumbletile
{

namespace
{

// Looked up at each call and dereferenced unchecked, so the menu's actions need a loaded scene
// that has a controller. The same holds for the record below.
RenovateController& Controller()
{
    return *RenovateController::Get();
}

RenovateDataManager& Record()
{
    return *RenovateDataManager::Get();
}

}

// A step's row.

void RenovateStepDevButton::OnCreate()
{
    _ui.increaseButton->OnClick.Add(this, [this] { Change(1); });
    _ui.decreaseButton->OnClick.Add(this, [this] { Change(-1); });
}

// Runs again at each reload, so it just sets values; the click handlers are added once, in
// OnCreate. Asking for the step makes and saves its record if there is none.
void RenovateStepDevButton::Setup(Ref<RenovateDevMenu> devMenu, int stepType)
{
    _devMenu = std::move(devMenu);
    _stepType = stepType;
    const RenovateTierStepSaveData& step = Record().GetStepData(stepType);
    _ui.stepTitle->SetText(Format("Step {0}", step.stepType));
    _ui.activeStep->SetText(Format("{0}/{1}", step.currentAmount, step.requiredAmount));
    // Without loaded event content the image keeps the sprite it had.
    if (const auto& content = RenovateEventLoader::Instance()->EventContent())
        _ui.collectableImage->SetSprite(content->GetSprite(stepType));
}

void RenovateStepDevButton::Change(int amount)
{
    const RenovateTierStepSaveData& step = Record().GetStepData(_stepType);
    // A claimed step is frozen. At 10 of 10 just the decrease works, and at 0 just the increase.
    if (step.claimed || (amount > 0 && step.currentAmount >= step.requiredAmount) ||
        (amount < 0 && step.currentAmount <= 0))
        return;
    // The record changes first, because the rows read their numbers from it when they reload.
    Record().IncreaseStepAmount(_stepType, amount);
    Controller().ResetRenovateView();
    _devMenu->ReloadDevButtons();
}

// The stepper through the room's objects.

void RenovateTemporaryDebug::OnCreate()
{
    _ui.next->OnClick.Add(this, [this] { Move(1); });
    _ui.previous->OnClick.Add(this, [this] { Move(-1); });
    _ui.unlock->OnClick.Add(this, [this] {
        // The objects are fetched anew on each click, so no list is held across a change of room.
        // Without a room the click does nothing.
        if (const auto steps = Steps(); !steps.empty())
            steps.at(static_cast<std::size_t>(_counter))->ShowWithAnimation();
    });
    _ui.show->OnClick.Add(this, [this] {
        if (const auto steps = Steps(); !steps.empty())
            steps.at(static_cast<std::size_t>(_counter))->Show();
    });
    _ui.hide->OnClick.Add(this, [this] {
        if (const auto steps = Steps(); !steps.empty())
            steps.at(static_cast<std::size_t>(_counter))->Hide();
    });
    _ui.reset->OnClick.Add(this, &RenovateTemporaryDebug::Reset);
}

// Gives an empty list when there is no current room, which is what the callers test for.
std::vector<Ref<RenovationStepObjectController>> RenovateTemporaryDebug::Steps() const
{
    const auto& room = Controller().GetRenovateMain()->Current();
    return room ? room->Steps() : std::vector<Ref<RenovationStepObjectController>>();
}

// Hides the objects before playing the first one's appearance. The counter and its text go back to
// 0 even without a room.
void RenovateTemporaryDebug::Reset()
{
    const auto steps = Steps();
    for (const auto& step : steps)
        step->Hide();
    _counter = 0;
    _ui.step->SetText("0");
    if (!steps.empty())
        steps.front()->ShowWithAnimation();
}

void RenovateTemporaryDebug::Move(int by)
{
    const int count = static_cast<int>(Steps().size());
    if (count == 0)
        return;
    // Adding the count before the second remainder keeps the index from going negative: with 5
    // objects, a step back from 0 gives -1, then 4, and a step on from 4 gives 0. The objects stay
    // as they are until another button is pressed.
    _counter = ((_counter + by) % count + count) % count;
    _ui.step->SetText(ToText(_counter));
}

// The menu.

void RenovateDevMenu::OnCreate()
{
    ChallengeDevMenu::OnCreate();
    _ui.IncreaseTierButton->OnClick.Add(this, &RenovateDevMenu::IncreaseTier);
    // The rows hold the amounts as text, so they need a reload after the controller has changed
    // the record.
    _ui.AddFiveButton->OnClick.Add(this, [this] {
        Controller().AddFive();
        ReloadDevButtons();
    });
    _ui.CompleteAllStepsButton->OnClick.Add(this, [this] {
        Controller().CompleteAllSteps();
        ReloadDevButtons();
    });
    _ui.ResetButton->OnClick.Add(this, &RenovateDevMenu::ResetAll);
    _ui.changeTheme->OnClick.Add(this, &RenovateDevMenu::ChangeTheme);
}

void RenovateDevMenu::OpenDevMenu()
{
    const RenovateProperties& properties = Controller().GetCastProperties();
    const auto& steps = properties.GetTierOptionsBasedOnIndex(Record().GetCurrentTierData().tierNumber).Steps;
    // The start tier has nothing to count.
    if (std::ranges::any_of(steps, [](const auto& step) { return step.ItemType == 1; }))
        return;
    ReloadDevButtons();
    const std::vector<std::string>& themes = properties.renovateEvents.normalEvents;
    _ui.themeDropdown->SetOptions(themes);
    for (std::size_t index = 0; index < themes.size(); ++index)
    {
        // Set without notifying, so showing the present theme does not count as choosing it. A
        // theme outside the normal list matches no option, and no value is set.
        if (themes[index] == Record().GetSelectedEvent())
            _ui.themeDropdown->SetValueWithoutNotify(static_cast<int>(index));
    }
    // Comes last, after the rows and the dropdown have been filled.
    ChallengeDevMenu::OpenDevMenu();
}

void RenovateDevMenu::ReloadDevButtons()
{
    const RenovateProperties& properties = Controller().GetCastProperties();
    const auto& steps = properties.GetTierOptionsBasedOnIndex(Record().GetCurrentTierData().tierNumber).Steps;
    for (std::size_t row = 0; row < _ui.steps.size(); ++row)
    {
        // For a tier of 3 steps and a menu of 5 rows, rows 0 to 2 are set up and the other two are
        // hidden.
        const bool used = row < steps.size();
        _ui.steps[row]->Owner()->SetActive(used);
        if (used)
            _ui.steps[row]->Setup(this, steps[row].ItemType);
    }
}

void RenovateDevMenu::ChangeTheme()
{
    const int chosen = _ui.themeDropdown->Value();
    const auto& options = _ui.themeDropdown->Options();
    // Leaves the theme alone when the dropdown's value points at no option.
    if (chosen < 0 || chosen >= static_cast<int>(options.size()))
        return;
    // The options were filled from the normal themes in order, so the dropdown's index is also the
    // theme's. Index and name are set together, as neither setter touches the other.
    Record().SetLastEventIndex(chosen);
    Record().SetSelectedEvent(options[static_cast<std::size_t>(chosen)]);
    // Stored with the choice, as the period's own theme is.
    Record().Save();
    CloseDevMenu();
    Controller().CloseAllPanels(false);
    // Runs once the record holds the new theme and the panels have been closed.
    Controller().DebugUpdateDates();
}

void RenovateDevMenu::IncreaseTier()
{
    Controller().DebugMoveToNextTier();
    // The rows belong to the tier just left; opening the menu again sets them up for the new one.
    CloseDevMenu();
}

void RenovateDevMenu::ResetAll()
{
    // Panels are closed before the reset, while the record they were opened on still stands.
    Controller().CloseAllPanels(false);
    Controller().DevelopmentReset();
    CloseDevMenu();
}

}
