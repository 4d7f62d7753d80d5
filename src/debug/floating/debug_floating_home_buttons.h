#pragma once

#include "debug/floating/debug_floating_page.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

class ChallengeShowButton;
class DEZHomeButtonViewDebug;

namespace Ui
{
class Toggle;
}

/// The floating page that lists the challenge buttons of the home screen with their priorities: each column as it
/// stands, and all of them in one order.
class DebugFloatingHomeButtons final : public DebugFloatingPage
{
public:
    struct Side
    {
        Ref<Ui::Toggle> toggle;
        Ref<SceneObject> parent;
        Ref<SceneObject> holder;
    };

    struct Wiring
    {
        DebugFloatingPage::Wiring page;
        Template<DEZHomeButtonViewDebug> rowTemplate;
        Side left, right, all;
        Ref<Ui::RectTransform> bigParent;
    };

    explicit DebugFloatingHomeButtons(Wiring wiring) : DebugFloatingPage(wiring.page), _ui(std::move(wiring)) {}

    void UpdateView() override;
    Ref<DEZHomeButtonViewDebug> CreateButtonOnSide(const ChallengeShowButton& button, const Ref<SceneObject>& holder);
    void RebuildAllLayouts() const;
    bool ReadyToRoll() const { return _readyToRoll; }

protected:
    void Setup() override;

private:
    Task<> WaitForHomeButtons();

    Wiring _ui;
    bool _readyToRoll = false;
};

Ref<DebugFloatingHomeButtons> BuildDebugFloatingHomeButtons();

}
