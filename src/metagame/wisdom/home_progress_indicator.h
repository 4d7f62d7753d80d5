#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

namespace Ui
{
class Label;
}

/// A badge with one number: the player's wisdom points, or the level.
class HomeProgressIndicator : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Label> progressNoText;

        /// The place among its siblings that `Initialize` gives it; negative to stay.
        int overrideSiblingIndex = -1;
    };

    explicit HomeProgressIndicator(Wiring wiring) : _ui(std::move(wiring)) {}

    void Initialize();
    int Progress() const { return _currentProgress; }
    void SetProgress(int progress);

private:
    Wiring _ui;
    int _currentProgress = 0;
};

}
