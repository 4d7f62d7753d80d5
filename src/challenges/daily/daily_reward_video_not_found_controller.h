#pragma once

#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

/// The popup over the daily reward while it looks for a rewarded video: "searching" at first, and after a while "not
/// found". The search itself goes on after either.
class DailyRewardVideoNotFoundController final : public Component
{
public:
    static constexpr double DelayForNotFound = 10;

    struct Wiring
    {
        Ref<SceneObject> searching;
        Ref<SceneObject> notFound;
        Ref<Ui::Button> closeButton;
        Ref<Ui::Button> okButton;
    };

    explicit DailyRewardVideoNotFoundController(Wiring wiring) : _ui(std::move(wiring)) {}

    void Show();
    void Hide();
    bool IsPopupOpen() const { return _isOpen; }

    void OnCreate() override;

private:
    Task<> DelayForNotFoundFace();

    Wiring _ui;
    Routine _delayForNotFound;
    bool _isOpen = false;
};

Ref<DailyRewardVideoNotFoundController> BuildDailyRewardVideoNotFound(Ui::Node parent);

}
