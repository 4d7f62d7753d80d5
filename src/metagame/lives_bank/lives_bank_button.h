#pragma once

#include "metagame/lives_bank/lives_bank_controller.h"

namespace Tumbletile
{

/// What the bottom navigation calls when the lives bank's page is selected.
class LivesBankButton : public Component
{
public:
    explicit LivesBankButton(Ref<LivesBankController> controller) : _challengeController(std::move(controller)) {}

    void OnToggle() { _challengeController->ShowMainPanel(); }

private:
    Ref<LivesBankController> _challengeController;
};

}
