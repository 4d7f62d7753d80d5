#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "ui_toolkit/safe_area/safe_area_options.h"

namespace Tumbletile
{

/// Keeps its rectangle clear of the notches and of the footer ad, wherever that is shown. A full-screen rectangle is
/// anchored between them, and any other is shifted from where it was built.
class ZqRectSafeArea final : public Ui::Element
{
public:
    using Wiring = SafeAreaOptions;

    explicit ZqRectSafeArea(Wiring options = {}) : _options(options) {}

    static bool IsFullScreen(const Ui::RectTransform& rect);

    void CompensateForNotches();

    void OnCreate() override;
    void OnStart() override { CompensateForNotches(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Shift(float topOffset, float bottomOffset);

    SafeAreaOptions _options;
    Ref<Ui::Canvas> _canvas;
    bool _isFullScreen = false;

    /// In canvas units, upwards.
    float _appliedShift = 0;
};

}
