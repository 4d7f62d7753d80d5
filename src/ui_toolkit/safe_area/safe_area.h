#pragma once

#include "engine/ui/layout.h"
#include "ui_toolkit/safe_area/safe_area_options.h"

namespace Tumbletile
{

/// Stretches its rectangle, a child of a full-screen one, from the top notch to the bottom notch and the footer ad. The
/// footer counts only together with the bottom notch. `node.Add<SafeArea>({.compensateForFooter = true})`.
class SafeArea final : public Ui::Element
{
public:
    using Wiring = SafeAreaOptions;

    explicit SafeArea(Wiring options = {}) : _options(options) {}

    void SetCompensateForFooter(bool compensate) { _options.compensateForFooter = compensate; }
    void CompensateForNotches();

    /// It follows the footer while it is enabled, unless it is told to stop.
    void SubscribeOnFooterChanged();
    void UnsubscribeOnFooterChanged();

    void OnStart() override { CompensateForNotches(); }
    void OnEnable() override { SubscribeOnFooterChanged(); }
    void OnDisable() override { UnsubscribeOnFooterChanged(); }

private:
    SafeAreaOptions _options;
};

}
