#pragma once

#include "challenges/core/challenge_panel.h"

namespace Tumbletile
{

/// The main view of a challenge.
class ChallengeMainPanel : public ChallengePanel
{
public:
    void Show() final { OnShow({}); }

    /// The callbacks, which may be empty, run when the animation has ended.
    virtual void OnShow(Callback extraCallback) { OpenAsPopup(std::move(extraCallback)); }
    virtual void OnClose(bool instant, Callback extraOnCloseCallback)
    {
        Close(instant, std::move(extraOnCloseCallback));
    }

protected:
    explicit ChallengeMainPanel(Parts parts) : ChallengePanel(std::move(parts), " Main View On Screen") {}

private:
    void OnCloseButton() final { OnClose(false, {}); }
};

}
