/*
 * Draws an overlay with the current timers of the ad units. Each frame OnUpdate makes sure that it
 * listens for a re-initialisation of the ads, then rebuilds the text from the handlers found so
 * far. Handlers are cached per slot and dropped when the ads are re-initialised, because the
 * wrappers are then bound to new units.
 */
#include "ads/units/timer_debugger.h"

#include "ads/ads.h"
#include "ads/mediation/empty_units.h"
#include "ads/units/ad_timers_handler.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "foundation/utilities/ui_utilities.h"
#include "kit/kit.h"

namespace Tumbletile
{

void TimerDebugger::OnCreate()
{
    Owner()->SetName("TimerDebugger");
    const Ui::Node canvas = Kit::Canvas("TimerDebuggerCanvas", Kit::Layer::Debug, Owner()).NoTaps();
    // The strip is stretched along the top edge and takes its height from the text, so the layout
    // needs no change when lines are added or removed.
    const Ui::Node background = canvas.Block(Color::Black().WithAlpha(0.35f))
                                    .Named("TextBackground")
                                    .Stretch(Ui::Anchor::TopLeft, Ui::Anchor::TopRight)
                                    .Pivot({0.5f, 1})
                                    .Offset({0, -40})
                                    .AsColumn({.padding = Ui::Insets::Symmetric(24, 12)})
                                    .FitHeight();
    _label = background
                 .Label({}, {.size = 40, .minSize = 16, .align = TextAlign::Left},
                        {.color = Color::White(), .outlineWidth = 0.12f, .outlineColor = Color::Black()})
                 .Named("Text")
                 .FitHeight();
}

void TimerDebugger::OnEnable()
{
    // OnUpdate calls this again each frame, so the Contains check is what keeps the listener from
    // being added many times. Without an ads module nothing is added, and the next frame tries
    // again.
    if (const auto ads = Ads::UnsafeInstance())
        if (!ads->OnAdsReinitialized.Contains(this, &TimerDebugger::ClearHandlers))
            ads->OnAdsReinitialized.Add(this, &TimerDebugger::ClearHandlers);
}

void TimerDebugger::OnDisable()
{
    if (const auto ads = Ads::UnsafeInstance())
        ads->OnAdsReinitialized.Remove(this, &TimerDebugger::ClearHandlers);
}

void TimerDebugger::OnUpdate()
{
    // The module may have started since the overlay was switched on.
    OnEnable();
    _label->SetText(Text());
}

void TimerDebugger::ClearHandlers(const AdsPermissions&)
{
    // Empty slots make Handlers look the units up again on its next call.
    _handlers = {};
}

const std::array<Ref<const AdTimersHandler>, 4>& TimerDebugger::Handlers()
{
    const auto ads = Ads::UnsafeInstance();
    // Without the module the cache is emptied as well, so no handler of a module that has gone is
    // shown.
    if (!ads)
        return _handlers = {};
    // The order sets the order of the lines on screen, and the number of entries must match the
    // size of _handlers, which bounds the loop below.
    const IAdWrapper* wrappers[] = {ads->Footer(), ads->Mrec(), ads->Interstitial(), ads->Rewarded()};
    // Only empty slots are looked up, so a unit that appears later fills its slot in a later frame
    // while the others keep theirs.
    for (std::size_t index = 0; index < _handlers.size(); ++index)
        if (!_handlers[index] && wrappers[index])
            _handlers[index] = EmptyUnits::TimersHandlerOf(wrappers[index]->CurrentUnit());
    return _handlers;
}

std::string TimerDebugger::Text()
{
    std::string text = UiUtilities::Bold("Ad Timers");
    bool found = false;
    for (const auto& handler : Handlers())
    {
        if (!handler)
            continue;
        text += "\n" + handler->ToString();
        found = true;
    }
    // With two handlers found, the text is the bold title and two entries; with none, it is the
    // title and NoHandlersText.
    return found ? text : text + "\n" + NoHandlersText;
}

}
