/*
 * Lists the home screen's challenge buttons as rows in three groups: the left column, the right
 * column and both together, sorted by priority. Setup hides the groups and starts a routine that
 * waits for the home screen's button manager. Until that routine sets _readyToRoll, UpdateView
 * returns at once and the toggles have no handlers. From then on UpdateView makes the rows anew
 * each time, and a toggle shows or hides its group and lays the page out again.
 */
#include "debug/floating/debug_floating_home_buttons.h"

#include "challenges/core/button_screen_manager.h"
#include "challenges/core/challenge_show_button.h"
#include "debug/floating/debug_floating_page_template.h"
#include "debug/floating/dez_home_button_view_debug.h"
#include "engine/scene/template.h"
#include "engine/scene/waits.h"
#include "engine/ui/layout.h"
#include "engine/ui/toggle.h"
#include "kit/kit.h"
#include "metagame/view/duri_radi_durozav_view.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

using Buttons = std::vector<Ref<ChallengeShowButton>>;

// Null while there is no view, which is why the waiting routine polls it instead of keeping a
// result.
Ref<ButtonScreenManager> HomeButtons()
{
    const auto view = DuriRadiDurozavView::Get();
    return view ? view->GetHomeButtonScreenManager() : nullptr;
}

// Lower values come first, and buttons of equal priority keep the order they came in.
Buttons ByPriority(Buttons buttons)
{
    std::ranges::stable_sort(buttons, {}, [](const auto& button) { return button->GetViewPriority(); });
    return buttons;
}

}

void DebugFloatingHomeButtons::Setup()
{
    for (const Side* side : {&_ui.left, &_ui.right, &_ui.all})
    {
        side->parent->SetActive(false);
        side->toggle->SetIsOnWithoutNotify(false);
    }
    StartRoutine(WaitForHomeButtons());
}

Task<> DebugFloatingHomeButtons::WaitForHomeButtons()
{
    // The second wait calls into the manager, so it has to come after the first, which ends once
    // there is one.
    co_await WaitUntil([] { return static_cast<bool>(HomeButtons()); });
    co_await WaitUntil([] { return HomeButtons()->IsReady(); });
    _readyToRoll = true;
    for (const Side* side : {&_ui.left, &_ui.right, &_ui.all})
    {
        side->toggle->OnValueChanged.Add(this, [this, parent = side->parent](bool on) {
            parent->SetActive(on);
            RebuildAllLayouts();
        });
    }
}

void DebugFloatingHomeButtons::RebuildAllLayouts() const
{
    Ui::Layout::RebuildNow(*_ui.bigParent);
    for (const Side* side : {&_ui.left, &_ui.right, &_ui.all})
        Ui::Layout::RebuildNow(Ui::RectTransform::Of(*side->parent));
    // The holders sit inside the parents. FitToScreen comes last, since it sizes the list by the
    // height of the rows.
    for (const Side* side : {&_ui.left, &_ui.right, &_ui.all})
        Ui::Layout::RebuildNow(Ui::RectTransform::Of(*side->holder));
    FitToScreen();
}

void DebugFloatingHomeButtons::UpdateView()
{
    if (!_readyToRoll)
        return;
    for (const Side* side : {&_ui.left, &_ui.right, &_ui.all})
        side->holder->DestroyChildren();
    const auto manager = HomeButtons();
    for (const auto& [buttons, holder] : {std::pair{manager->GetLeftSideButtons(), _ui.left.holder},
                                          {manager->GetRightSideButtons(), _ui.right.holder}})
    {
        for (const auto& button : ByPriority(buttons))
        {
            // A side column leaves out the buttons that should not be active now, and marks a row
            // as enabled only if the button's own object is active.
            if (button->IShouldBeActiveNow())
                CreateButtonOnSide(*button, holder)->SetButtonEnabled(button->Owner()->ActiveSelf());
        }
    }
    // Left goes in before right, so the stable sort puts left first on a tie: left 5 and 20 with
    // right 5 and 10 give left 5, right 5, right 10, left 20. No button is filtered out here.
    Buttons all = manager->GetLeftSideButtons();
    std::ranges::copy(manager->GetRightSideButtons(), std::back_inserter(all));
    for (const auto& button : ByPriority(std::move(all)))
        CreateButtonOnSide(*button, _ui.all.holder)->SetButtonEnabled(true);
}

Ref<DEZHomeButtonViewDebug> DebugFloatingHomeButtons::CreateButtonOnSide(const ChallengeShowButton& button,
                                                                         const Ref<SceneObject>& holder)
{
    const auto view = Instantiate(_ui.rowTemplate, holder);
    view->SetPriority(button.GetViewPriority());
    view->SetIcon(button.GetButtonIcon());
    view->Owner()->SetActive(true);
    view->Owner()->SetLocalScale(1);
    return view;
}

Ref<DebugFloatingHomeButtons> BuildDebugFloatingHomeButtons()
{
    namespace Plain = Kit::Plain;
    FloatingPageParts parts = BuildFloatingPageParts("Buttons", FloatingPageButtonPlace(2));
    const Ui::Node panel = parts.panel;
    // The toggle is a sibling of the parent it controls, so it stays in view while the group is
    // hidden.
    const auto side = [&](std::string name, const char* caption) {
        const auto toggle = Plain::Toggle(panel, name + "Toggle", caption);
        const Ui::Node parent = panel.Column({.spacing = 6}).Named(name);
        const Ui::Node holder = parent.Column({.spacing = 4}).Named(name + "Holder");
        return DebugFloatingHomeButtons::Side{toggle, parent, holder};
    };
    using Side = DebugFloatingHomeButtons::Side;
    const Side left = side("LeftButtons", "Left column");
    const Side right = side("RightButtons", "Right column");
    const Side all = side("AllButtons", "All, by priority");
    return parts.root.Add<DebugFloatingHomeButtons>({
        .page = parts.wiring,
        .rowTemplate = BuildHomeButtonViewDebug,
        .left = left,
        .right = right,
        .all = all,
        .bigParent = panel,
    });
}

}
