/*
 * Adds an optional background image to the base panel's opening and closing, keeping its colour
 * and its running fade here.
 */
#pragma once

#include "ui_toolkit/panels/base_panel.h"

namespace Tumbletile
{

/// A panel whose full-screen background, if it has one, fades in and out with it.
class PanelWithBackground : public BasePanel
{
public:
    explicit PanelWithBackground(const PanelSetup& setup) : BasePanel(setup), _background(setup.background) {}

    void OnCreate() override;

protected:
    void ShowPanel(float duration = DefaultDuration, bool showBackground = true, Callback callback = {}) override;
    void HidePanel(Callback callback = {}, float duration = DefaultDuration) override;

    Ref<Ui::Image> _background;

private:
    // An override replaces the whole colour, alpha included: with an override alpha of 0.6, an
    // opening fade ends at 0.6 whatever the image had.
    Color DefaultBackgroundColor() const { return _settings.overrideColor.value_or(_defaultBackgroundColor); }
    void ShowBackground(float duration, bool showBackground);
    void HideBackground(float duration);
    Tween FadeBackground(float alpha, float duration);

    Color _defaultBackgroundColor;
    // Kept so that the next show or hide can complete it.
    Tween _backgroundFade;
};

}
