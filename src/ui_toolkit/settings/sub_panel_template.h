#pragma once

#include "ui_toolkit/modals/modal_template.h"

namespace Tumbletile
{

/// A sub-panel's frame, which slides in from the right. Its `inner` is a list for rows.
ModalFrame BuildSubPanelFrame(Ui::Node parent, std::string name);

}
