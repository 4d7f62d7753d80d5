/*
 * Computes the covered strips at the screen's edges, either from the engine's safe area or from a
 * JSON file, and chooses between the two sources.
 */
#include "ui_toolkit/safe_area/notch_provider.h"

#include "device/json_file.h"
#include "engine/host/application.h"
#include "engine/render/screen.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

float SafeAreaProvider::TopNotchHeight() const
{
    // The safe area's y counts from the bottom edge: on a screen 2400 high with YMax 2300, the top
    // inset is 100.
    return Screen::Size().y - Screen::SafeArea().YMax();
}

float SafeAreaProvider::BottomNotchHeight() const
{
    return Screen::SafeArea().y;
}

float SafeAreaProvider::LeftNotchWidth() const
{
    return Screen::SafeArea().x;
}

float SafeAreaProvider::RightNotchWidth() const
{
    return Screen::Size().x - Screen::SafeArea().XMax();
}

void RawNotchData::Fields(JsonFields& field)
{
    field("Top", top);
    field("Right", right);
    field("Bottom", bottom);
    field("Left", left);
}

RawDataProvider::RawDataProvider()
{
    // Without any entries the optional stays empty, and CreateNotchProvider falls back to the safe
    // area.
    if (const Json json = Device::ReadJsonFile("notches.json").object; json.Size() > 0)
        _rawNotchData = FromJson<RawNotchData>(json);
}

RawNotchData RawDataProvider::Turned() const
{
    const RawNotchData upright = _rawNotchData.value_or(RawNotchData());
    if (Screen::Width() < Screen::Height())
        return upright;
    // On a wide or square screen the insets move round by one edge: an upright top of 100 becomes
    // a right inset of 100.
    return {.top = upright.left, .right = upright.top, .bottom = upright.right, .left = upright.bottom};
}

std::unique_ptr<INotchProvider> CreateNotchProvider()
{
    if (Application::IsEditor())
    {
        if (auto raw = std::make_unique<RawDataProvider>(); raw->IsInitialized())
            return raw;
    }
    return std::make_unique<SafeAreaProvider>();
}

}
