#pragma once

#include "foundation/mediator/core_events.h"
#include "ui_toolkit/footer/banner_height_supplier_interface.h"

namespace Tumbletile
{

class Camera;

namespace Ui
{
class Canvas;
}

/// The height of the footer ad, which screens keep clear of. It is remembered, so that a launch can lay its screens out
/// before the ads are up.
class BannerHeightProvider
{
public:
    static constexpr std::string_view CachedFooterHeightKey = "Game_LastFooterHeight";

    /// Raised with the new height, after `FooterHeightChanged` on the core bus.
    static Event<int>& OnFooterHeightChanged();

    /// In pixels.
    static int FooterHeight();
    static float FooterHeightInWorldUnits(const Camera& camera);
    static float FooterHeightInRectUnits(const Ui::Canvas& canvas);

    /// Where the footer was last asked to show.
    static FooterShowRequest::FooterPosition CurrentFooterPosition();
    static float DefaultHeightInPixels();

    /// A stored height wins over the supplier's first one.
    static void InjectSupplier(std::shared_ptr<IBannerHeightSupplier> supplier);

    /// One line for each height so far.
    static std::string DebugString();

private:
    static void SetFooterHeight(int height);
};

}
