#include "debug/pages/device_facts_debug_pages.h"

#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/node.h"
#include "foundation/utilities/color_utilities.h"
#include "foundation/utilities/ui_utilities.h"
#include "kit/canvases.h"
#include "platform/native/native.h"
#include "platform/native/native_android.h"
#include "platform/native_popups/native_popups.h"
#include "ui_toolkit/footer/banner_height_provider.h"
#include "ui_toolkit/safe_area/device_notch_utility.h"
#include "ui_toolkit/safe_area/safe_area_object_visualizer.h"

namespace Tumbletile
{
namespace
{

constexpr Color Magenta = {1, 0, 1, 1};
constexpr float RectHeightInPixels = 25;

std::string InfoLine(std::string_view label, std::string_view value)
{
    return std::string(label) + ": " + UiUtilities::Bold(value) + "\n";
}

}

void SafeAreaPage::OnStart()
{
    AddButton("Toggle Safe Area", [this] { ShowSafeAreaVisualizer(); }, "ShowSafeAreaVisualizer");
    AddLongText("Notch Utility", DeviceNotchUtility::DebugString);
    AddLongText("BannerHeightProvider", BannerHeightProvider::DebugString);
    AddToggle("Include Top Notch", _includeTopNotch, [this](bool value) { _includeTopNotch = value; });
    AddToggle("Include Top Footer", _includeTopFooter, [this](bool value) { _includeTopFooter = value; });
    AddButton(
        "Add Rect on top", [this] { InstantiateRectInCorrectTopPosition(); }, "InstantiateRectInCorrectTopPosition");
    AddToggle("Include Bottom Notch", _includeBottomNotch, [this](bool value) { _includeBottomNotch = value; });
    AddToggle("Include Bottom Footer", _includeBottomFooter, [this](bool value) { _includeBottomFooter = value; });
    AddButton(
        "Add Rect on bottom", [this] { InstantiateRectInCorrectBottomPosition(); },
        "InstantiateRectInCorrectBottomPosition");
    AddButton("Remove all Rects", [this] { RemoveAllRects(); }, "RemoveAllRects");
}

void SafeAreaPage::ShowSafeAreaVisualizer()
{
    if (_objectVisualizer)
    {
        std::exchange(_objectVisualizer, {})->Destroy();
        return;
    }
    // Over the game and the menu, and kept when the menu closes.
    const Ui::Node canvas = Kit::Canvas("SafeAreaObjectVisualizer", Kit::Layer::Debug);
    canvas.Child("Outline").Fill().NoTaps().With<SafeAreaObjectVisualizer>();
    _objectVisualizer = canvas.Object();
}

void SafeAreaPage::CreateCanvasIfRequired()
{
    if (!_canvas || _canvas->IsDestroyPending())
        _canvas = Kit::Canvas("Canvas", Kit::Layer::Debug, {}, 999).NoTaps().Object();
}

void SafeAreaPage::InstantiateRectInCorrectTopPosition()
{
    const float footer = _includeTopFooter ? std::trunc(Native::AdDefaultHeightInPx()) : 0;
    const float notch = _includeTopNotch ? DeviceNotchUtility::TopNotchHeight() : 0;
    AddRect(true, footer + notch);
}

void SafeAreaPage::InstantiateRectInCorrectBottomPosition()
{
    const float footer = _includeBottomFooter ? std::trunc(Native::AdDefaultHeightInPx()) : 0;
    const float notch = _includeBottomNotch ? DeviceNotchUtility::BottomNotchHeight() : 0;
    AddRect(false, footer + notch);
}

void SafeAreaPage::AddRect(bool atTop, float pixelsFromEdge)
{
    CreateCanvasIfRequired();
    const Ui::Node canvas(_canvas);
    const float scale = canvas.Get<Ui::Canvas>()->ScaleFactor();
    const Vector2 anchor = atTop ? Ui::Anchor::Top : Ui::Anchor::Bottom;
    const Ui::Node rect = canvas.Block(Magenta)
                              .Named("Test Rect")
                              .Size(static_cast<float>(Screen::Width()) / 2 / scale, RectHeightInPixels / scale)
                              .At(anchor, {0, (atTop ? -pixelsFromEdge : pixelsFromEdge) / scale})
                              .Pivot(anchor)
                              .NoTaps();
    _rects.push_back(rect.Object());
}

void SafeAreaPage::RemoveAllRects()
{
    if (!_canvas || _canvas->IsDestroyPending())
        return;
    std::exchange(_canvas, {})->Destroy();
    _rects.clear();
}

void NativeUtilsDebugMenu::RebuildPage()
{
    ClearPage();
    AddButton(
        "Contact Us",
        [] {
            if (!Native::OpenNativeEmailComposer("Test", "Test", "Test"))
                NativePopups::Notify("Error", "No email composer", "Close");
        },
        "OpenNativeEmailComposer");
    AddLongText("Info", GetInfo());
    AddButton("Open Store", NativeAndroid::OpenStore, "OpenStore");
}

std::string NativeUtilsDebugMenu::GetInfo()
{
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    std::string text;
    text += InfoLine("Country Code", Native::CountryCode());
    text += "\n";
    text += InfoLine("Screen Width in Pixels", ToText(Screen::Width()));
    text += InfoLine("Screen Height in Pixels", ToText(Screen::Height()));
    text += InfoLine("Converted Screen Width in Pixels", ToText(Native::ConvertDpToPixels(Native::ScreenWidthInDp())));
    text +=
        InfoLine("Converted Screen Height in Pixels", ToText(Native::ConvertDpToPixels(Native::ScreenHeightInDp())));
    text += "\n";
    text += InfoLine("Screen Width in DP", ToText(Native::ScreenWidthInDp()));
    text += InfoLine("Screen Height in DP", ToText(Native::ScreenHeightInDp()));
    text += InfoLine("Converted Screen Width in DP", ToText(Native::ConvertPixelsToDp(width)));
    text += InfoLine("Converted Screen Height in DP", ToText(Native::ConvertPixelsToDp(height)));
    text += "\n";
    text += InfoLine("Is Phone", ToText(Native::IsPhone()));
    text += InfoLine("Is Tablet", ToText(Native::IsTablet()));
    return ColorUtilities::ToGray(text);
}

}
