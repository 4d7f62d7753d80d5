#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "runtime/date_time.h"

#include <string>

namespace Tumbletile
{

class BaseTimerController;

namespace Ui
{
class Image;
class Label;
}

/// A badge of the results screen that shows how long an item stays unlimited.
class ResultsLimitedTimeRewardView : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Image> iconImage;
        std::string inventoryItemKey;
        Ref<Ui::Label> text;
    };

    explicit ResultsLimitedTimeRewardView(Wiring wiring) : _badge(std::move(wiring)) {}

    virtual void Initialize();

    /// `state` is whether the item is unlimited just now.
    virtual void UpdateState(bool state);
    void UpdateRemainingTIme(TimeSpan timeRemaining);

    Sprite Icon() const;
    const Ref<BaseTimerController>& Timer() const { return _timer; }
    bool Initialized() const { return _initialized; }

protected:
    /// Initialises the badge if need be.
    void FollowTimer(bool follows);

    Wiring _badge;

private:
    Ref<BaseTimerController> _timer;
    bool _initialized = false;
};

}
