/*
 * Keeps the process-wide footer height in pixels, saves it in the preferences and announces
 * changes through the core mediator and an event. A saved height comes first, then the supplier's
 * or the platform's default, and later changes arrive through the supplier's event. The shared
 * state also follows the requested footer position and keeps a history of heights for debugging.
 */
#include "ui_toolkit/footer/banner_height_provider.h"

#include "engine/math/scalar.h"
#include "engine/render/screen.h"
#include "engine/storage/prefs.h"
#include "foundation/logging/debug.h"
#include "foundation/mediator/mediator_locator.h"
#include "foundation/utilities/scene_extensions.h"
#include "platform/native/native.h"
#include "runtime/date_time.h"

namespace Tumbletile
{

namespace
{

Mediator<ICoreEvent>& CoreMediator()
{
    return MediatorLocator::ResolveOrRegister<ICoreEvent>();
}

struct FooterState : Tracked
{
    FooterState()
    {
        CoreMediator().Subscribe<FooterShowRequest>(
            this, [this](const FooterShowRequest& request) { position = request.position; });
        // SetFooterHeight raises this message, so its changes reach the history through here.
        CoreMediator().Subscribe<FooterHeightChanged>(
            this, [this](const FooterHeightChanged& change) { Record(change.newHeight); });
        if (Prefs::HasKey(BannerHeightProvider::CachedFooterHeightKey))
            Record(Prefs::GetInt(BannerHeightProvider::CachedFooterHeightKey));
    }

    void Record(int pixels) { heightHistory.push_back(Format("Height {0} at {1:HH:mm:ss}", pixels, DateTime::Now())); }

    Event<int> onChanged;
    std::shared_ptr<IBannerHeightSupplier> supplier;
    std::optional<int> height;
    FooterShowRequest::FooterPosition position = FooterShowRequest::FooterPosition::Bottom;
    std::vector<std::string> heightHistory;
};

FooterState& State()
{
    // Built at the first use, which is also when the subscriptions begin.
    static FooterState state;
    return state;
}

}

Event<int>& BannerHeightProvider::OnFooterHeightChanged()
{
    return State().onChanged;
}

int BannerHeightProvider::FooterHeight()
{
    // The height is settled once and kept, but neither saved nor announced.
    if (!State().height)
        State().height = Prefs::GetInt(CachedFooterHeightKey, Math::RoundToInt(DefaultHeightInPixels()));
    return *State().height;
}

float BannerHeightProvider::FooterHeightInWorldUnits(const Camera& camera)
{
    return TranslatePixelsToWorldUnits(camera, FooterHeight(), Screen::Height());
}

float BannerHeightProvider::FooterHeightInRectUnits(const Ui::Canvas& canvas)
{
    return TranslatePixelsToRectUnits(canvas, FooterHeight(), Screen::Size().y);
}

FooterShowRequest::FooterPosition BannerHeightProvider::CurrentFooterPosition()
{
    return State().position;
}

float BannerHeightProvider::DefaultHeightInPixels()
{
    return Native::AdDefaultHeightInPx();
}

void BannerHeightProvider::InjectSupplier(std::shared_ptr<IBannerHeightSupplier> supplier)
{
    State().supplier = supplier;
    supplier->OnFooterHeightChanged.Add(SetFooterHeight);
    // A saved height wins over the supplier's: with 150 saved and 168 supplied, 150 is set. The
    // supplier must not be null.
    SetFooterHeight(Prefs::GetInt(CachedFooterHeightKey, supplier->FooterHeight()));
}

std::string BannerHeightProvider::DebugString()
{
    return Join("\n", State().heightHistory);
}

void BannerHeightProvider::SetFooterHeight(int height)
{
    // An unset height equals no number, so the first call goes through even for 0.
    if (State().height == height)
        return;
    // Stored before the announcements, so that listeners who ask for FooterHeight get the new
    // value.
    State().height = height;
    Prefs::SetInt(CachedFooterHeightKey, height);
    CoreMediator().Raise(FooterHeightChanged(height));
    State().onChanged.Invoke(height);
    Debug::LogFormat("[BannerHeightProvider]: FooterHeightSet: {0}", height);
}

}
