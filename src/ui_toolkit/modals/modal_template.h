#pragma once

#include "ui_toolkit/modals/abstract_showable.h"

namespace Tumbletile
{

/// The layers of a modal window that fills its parent. The component goes on `root`, and the content into `inner`.
struct ModalFrame
{
    Ui::Node root;
    Ui::Node inner;
    ShowableSetup setup;
};

/// With `dims` it has a blocker.
ModalFrame BuildModalFrame(Ui::Node parent, std::string name, bool dims = true);

}
