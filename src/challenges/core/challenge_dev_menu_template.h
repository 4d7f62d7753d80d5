#pragma once

#include "challenges/core/challenge_dev_menu.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

struct DevMenuParts
{
    /// Fills the parent. The menu's component goes here.
    Ui::Node root;

    /// A column for widgets of `Kit::Plain`.
    Ui::Node body;
    ChallengeDevMenu::Wiring wiring;
};

/// The button that opens a menu. Menus on one screen differ in their row, which counts downwards.
struct DevMenuTab
{
    std::string caption = "DEV";
    int row = 0;
    /// Where the one button that unfolds the screen's menus stands, from the screen's top right corner to its own:
    /// beside the weekly banner's countdown, where no button of the home screen lies. The first menu of a screen
    /// places it.
    Vector2 unfoldAt = {-210, -330};
};

/// A plain page, and on the parent's right edge the button "OpenDevMenu".
DevMenuParts DevMenuFrame(Ui::Node parent, std::string name, const std::string& title, const DevMenuTab& tab = {});

/// The menus of `screen` then unfold from a button on `place`, a part of the screen that comes and goes on its own.
void PlaceDevMenuTabs(Ui::Node screen, Ui::Node place);

}
