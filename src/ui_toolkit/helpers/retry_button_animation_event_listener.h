/*
 * Makes a retry button interactable on request; it never blocks the button itself, so that has to
 * be done elsewhere.
 */
#pragma once

#include "engine/ui/button.h"

namespace Tumbletile
{

/// Lets an animation release a retry button.
class RetryButtonAnimationEventListener final : public Component
{
public:
    explicit RetryButtonAnimationEventListener(Ref<Ui::Button> retryButton) : _retryButton(std::move(retryButton)) {}

    void EnableRetryButton() const { _retryButton->SetInteractable(true); }

private:
    Ref<Ui::Button> _retryButton;
};

}
