#pragma once

#include "metagame/popups/popup.h"

namespace Tumbletile
{

/// A popup about the streak, which joins the after-chest sequence on request and leaves it when it has been shown.
class StreakPopup : public IPopup, public IPopupHandler
{
public:
    SequencePriority GetSequencePriority() const final { return SequencePriority::AfterChest; }
    int Priority() const final { return -3; }
    Ref<IPopup> HandlePopupToShow() override { return this; }

    /// A second request before the popup has been shown changes nothing.
    void SendMyselfToPopup() final;
    void RemoveMyselfFromPopup();

protected:
    static constexpr float AnimationDuration = 0.15f;

    /// Whether a request is meant for this popup.
    virtual bool AnswersRequest() const { return true; }

    /// For when the popup has finished closing.
    void ReportClosed();

    /// For a popup that explains the streak.
    static void CompleteStreakInfoTutorial();

private:
    bool _sentToPopupsManager = false;
};

}
