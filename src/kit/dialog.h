#pragma once

#include "kit/buttons.h"

namespace Tumbletile::Kit
{

struct DialogOptions
{
    Tone tone = Tone::Calm;
    bool closable = true;
    float width = 920;

    /// Turn these off for a dialog whose component brings its own dimming or its own entrance.
    bool dim = true;
    bool popIn = true;
};

struct DialogParts
{
    /// Fills the parent. The dialog's component goes here.
    Ui::Node root;
    Ui::Node dim = {};

    /// All but the dim. It is free to be moved and scaled by an animation.
    Ui::Node window = {};
    Ui::Node card = {};
    Ui::Node title = {};

    /// Empty unless the dialog is closable.
    Ui::Node close = {};

    /// A column for the content.
    Ui::Node body = {};

    /// A column under the card, for what stands on the dim: an offer, or "Tap to continue".
    Ui::Node footer = {};
};

/// A card in the middle of a dimmed screen. It grows with its body, and is scaled down when the screen is too short.
DialogParts Dialog(Ui::Node parent, std::string name, const Text& title, const DialogOptions& options = {});

struct PageOptions
{
    Tone tone = Tone::Calm;
    bool closable = true;
    Art background = "backgrounds/page";
};

struct PageParts
{
    Ui::Node root;
    Ui::Node background = {};

    /// Has room at its left end for a counter.
    Ui::Node header = {};
    Ui::Node title = {};
    Ui::Node close = {};

    /// The safe area under the header. It lays nothing out: put a `ScrollList` or a column into it.
    Ui::Node body = {};
};

/// A full screen with a header.
PageParts Page(Ui::Node parent, std::string name, const Text& title, const PageOptions& options = {});

}
