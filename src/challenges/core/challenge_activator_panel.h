#pragma once

#include "challenges/core/challenge_panel.h"

namespace Tumbletile
{

/// The popup that introduces a challenge, the first time in each period.
class ChallengeActivatorPanel : public ChallengePanel
{
public:
    void Show() final { OnShow(); }

    /// Fills in the content. An override of `OnShow` calls it, and most challenges clear `firstTimeShowing` in it.
    virtual void SetUp() = 0;
    virtual void OnShow() { OpenAsPopup({}); }
    void OnClose(bool instant) { Close(instant, {}); }

protected:
    explicit ChallengeActivatorPanel(Parts parts) : ChallengePanel(std::move(parts), " Activator View On Screen") {}

private:
    void OnCloseButton() final { OnClose(false); }
};

}
