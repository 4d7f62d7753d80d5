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
};

/// A plain page, and on the parent's right edge the button "OpenDevMenu".
DevMenuParts DevMenuFrame(Ui::Node parent, std::string name, const std::string& title, const DevMenuTab& tab = {});

}
