#pragma once

namespace Tumbletile
{

/// The splash screen's progress bar, as start-up sees it.
class IProgressBarHolder
{
public:
    virtual ~IProgressBarHolder() = default;

    virtual void ShowProgressBar() = 0;
    virtual void HideProgressBar() = 0;

    /// From 0 to 1.
    virtual void UpdateProgressBar(float percentage) = 0;
};

}
