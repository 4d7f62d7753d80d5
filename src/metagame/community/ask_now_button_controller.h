#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

namespace Ui
{
class Button;
}

/// Makes a button a shortcut to the community page.
class AskNowButtonController : public Component
{
public:
    explicit AskNowButtonController(Ref<Ui::Button> askButton) : _askButton(std::move(askButton)) {}

    void OnStart() override;

private:
    Ref<Ui::Button> _askButton;
};

}
