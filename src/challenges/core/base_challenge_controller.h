#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

class ButtonScreenManager;

/// Runs one timed challenge, event or sale.
class BaseChallengeController : public Component
{
public:
    virtual void Initialise(Ref<ButtonScreenManager> homeButtonScreenManager, Ref<ButtonScreenManager> resultsButtonScreenManager) = 0;
    virtual bool CanProceedToGameplay() const = 0;

    /// On each physics step outside a level.
    virtual void UpdateChallengeTimeRemaining() = 0;
};

}
