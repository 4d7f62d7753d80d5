#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class FooterController;

struct FooterParts
{
    Ref<FooterController> controller;
    /// The home page, which slides with the others.
    Ui::Node homePage;
    /// The whole home page, and the part of it between the two bars.
    Ui::Node homeBackdrop;
    Ui::Node homeContent;
    /// An empty strip that stays in place over all pages.
    Ui::Node topBar;
};

/// Fills its parent with the four pages and the bar. The home page is left empty, and so are the others in an edition
/// without the navigation.
FooterParts BuildFooter(Ui::Node parent);

}
