#pragma once

#include "challenges/core/challenge_panel.h"

namespace Tumbletile
{

/// The popup of a challenge whose time has run out.
class ChallengeEndedPanel : public ChallengePanel
{
public:
    void Show() final { OnShow({}); }

    /// The callbacks, which may be empty, run when the animation has ended.
    virtual void OnShow(Callback extraAction) { OpenAsPopup(std::move(extraAction)); }
    virtual void OnClose(bool instant, Callback extraActionOnClose, bool force)
    {
        Close(instant, std::move(extraActionOnClose), force);
    }

protected:
    explicit ChallengeEndedPanel(Parts parts) : ChallengePanel(std::move(parts), " ended View On Screen") {}

private:
    void OnCloseButton() final { OnClose(false, {}, false); }
};

}
