#pragma once

#include "engine/ui/image.h"
#include "engine/ui/node.h"

namespace Tumbletile::Kit
{

/// A picture as builders take it: a name under assets/art such as "icons/coin", an emoji, a sprite, or nothing.
struct Art
{
    Art() = default;
    Art(Sprite picture) : sprite(std::move(picture)) {}
    Art(std::string_view name);
    Art(const char* name) : Art(std::string_view(name)) {}
    Art(const std::string& name) : Art(std::string_view(name)) {}

    Sprite sprite;
};

/// A square picture that lets taps through. It converts to `Ref<Ui::Image>`.
Ui::Node Icon(Ui::Node parent, const Art& art, float size = 128);

/// Covers its parent without being distorted, and takes taps. It converts to `Ref<Ui::Image>`.
Ui::Node Background(Ui::Node parent, const Art& art);

/// A game tile with a picture on it. The node is the tile.
struct TileParts : Ui::Node
{
    Ui::Node picture = {};
};

TileParts TileIcon(Ui::Node parent, const Art& art, float size = 160);

/// A portrait in a white frame. The node is the frame.
TileParts Avatar(Ui::Node parent, const Art& art, float size = 160);

/// The duck's joints. Each turns and scales about its natural pivot, and carries the parts that hang on it.
struct MascotParts : Ui::Node
{
    Ui::Node leftFoot = {};
    Ui::Node rightFoot = {};
    Ui::Node body = {};
    Ui::Node leftWing = {};
    Ui::Node rightWing = {};
    Ui::Node head = {};
    Ui::Node eyes = {};

    /// Hidden at first.
    Ui::Node closedEyes = {};
    Ui::Node lowerBeak = {};
    Ui::Node upperBeak = {};
};

MascotParts Mascot(Ui::Node parent, float size = 512);

}
