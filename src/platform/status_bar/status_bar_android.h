#pragma once

#include <optional>

namespace Tumbletile::StatusBarAndroid
{

/// A change to the status bar. Nothing happens until `Apply`, nor then if it repeats the present state.
class Applier
{
public:
    Applier& SetStatusBarVisibility(bool isVisible);
    Applier& SetStatusBarTextColorBlack(bool isBlack);
    void Apply() const;

private:
    std::optional<bool> _isStatusBarVisible;
    std::optional<bool> _isStatusBarTextColorBlack;
};

/// What was last asked of the window, until the window has told what it made of that.
int LastSetUiVisibilityValue();
int LastWindowSetFlags();

}
