/*
 * Places the medium rectangle on screen and decides when its ad is replaced. Positions given as
 * fractions are turned into dp and handed to SetPosition, and hiding the unit may start a new
 * load.
 */
#include "ads/units/mrec_unit.h"

#include "ads/admob/admob_bridge.h"
#include "app_core/events/event_manager.h"
#include "engine/math/scalar.h"
#include "engine/render/screen.h"
#include "runtime/rounding.h"

namespace Tumbletile
{

std::shared_ptr<IMrecUnit> MrecUnit::Create(BannerUnitData data)
{
    const std::shared_ptr<MrecUnit> unit(new MrecUnit(data));
    unit->Start();
    return unit;
}

MrecUnit::MrecUnit(const BannerUnitData& data)
    : ABannerUnit(AdvertisementType::MediumRect, data, 0), _refreshTimeInSeconds(data.refreshTimeInSeconds)
{
}

void MrecUnit::SetPosition(int x, int y, bool shouldTransposePivotOnTopLeft)
{
    // The shift moves the given point from the ad's centre to its top left corner. A width of 301
    // gives a shift of 150.5, cut to 150, so x = 500 becomes 350.
    const Vector2 shift = shouldTransposePivotOnTopLeft ? AdSizeInPixels() / 2 : Vector2();
    if (_client)
        _client->SetPosition(x - TruncateToInt(shift.x), y - TruncateToInt(shift.y));
}

void MrecUnit::SetPositionBasedOnPercentage(float horizontal, float vertical)
{
    // The fractions divide the space left beside the ad, so 0 and 1 both keep it on screen. A
    // screen of 1080 x 1920 at density 3 is 360 x 640 dp, which leaves 60 x 390; 0.5 and 0.5 then
    // give 30 and 195.
    const Vector2 freeDp = Screen::Size() / AdmobBridge::Instance().DeviceDensity() - Vector2{MrecWidth, MrecHeight};
    SetPosition(Math::RoundToInt(freeDp.x * horizontal), Math::RoundToInt(freeDp.y * vertical), false);
}

bool MrecUnit::ShowMediumRectWithPercentageOfScreen(float horizontal, float vertical)
{
    SetVisibility(true);
    SetPositionBasedOnPercentage(horizontal, vertical);
    return true;
}

void MrecUnit::HandleOnAdOpening()
{
    EventManager::Instance().EmitClickMrec();
}

void MrecUnit::EmitShowImpression()
{
    EventManager::Instance().EmitImpressionMrec();
}

void MrecUnit::AfterSetVisibility(bool hasChanged)
{
    // Only the moment of hiding counts, so the player does not see the ad being replaced. A load
    // already under way is left to finish.
    if (!hasChanged || CurrentlyVisible() || _timers.State() == LoadingState::Requested)
        return;
    if (_timers.TimeSince(LoadingState::Loaded).TotalSeconds() > _refreshTimeInSeconds)
    {
        // A pending retry would otherwise start a second load on top of this one.
        _timers.StopTryAgainTimer();
        LoadAd();
    }
}

}
