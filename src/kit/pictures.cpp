/*
 * Turns art names, emoji and sprites into picture nodes, from a bare icon to a jointed duck. Each
 * builder hangs its nodes under the given parent and returns what the caller may want to place or
 * animate further. Tile and avatar are laid out in shares of their size, so they keep their
 * proportions when it changes.
 */
#include "kit/pictures.h"

#include "engine/ui/fitters.h"
#include "kit/frames.h"

namespace Tumbletile::Kit
{
namespace
{

/// All the mascot's parts are drawn on one sheet of this size, so they line up when they are stacked.
constexpr float MascotSheet = 512;

/// The pivot is in the sheet's pixels, from its upper left corner.
Ui::Node Joint(Ui::Node parent, std::string name, const Art& art, Vector2 pivot)
{
    // The sheet counts y downwards and a pivot upwards, hence the flip: {256, 450} becomes 0.5
    // across and 1 - 450 / 512, about 0.12, up.
    return parent.Icon(art.sprite).Named(std::move(name)).Pivot({pivot.x / MascotSheet, 1 - pivot.y / MascotSheet});
}

}

Art::Art(std::string_view name)
{
    if (name.empty())
        return;
    // In UTF-8 a byte of 0x80 or more belongs to a character outside ASCII, so names of files have
    // to end in ASCII. The cast matters where `char` is signed and such a byte would be negative.
    const bool isEmoji = static_cast<unsigned char>(name.back()) >= 0x80;
    sprite = isEmoji ? Sprite::Emoji(name) : Sprite::Load(name);
}

Ui::Node Icon(Ui::Node parent, const Art& art, float size)
{
    return parent.Icon(art.sprite, size);
}

Ui::Node Background(Ui::Node parent, const Art& art)
{
    // Without a sprite, one by one gives the fitter a valid ratio of 1.
    const Vector2 size = art.sprite ? art.sprite.Size() : Vector2::One();
    const Ui::Node window = parent.Child("Background").IgnoreLayout().Clipped();
    return window.Image(art.sprite).Size(size).With<Ui::AspectFitter>(Ui::AspectMode::CoverParent, size.x / size.y);
}

TileParts TileIcon(Ui::Node parent, const Art& art, float size)
{
    // The tile's sprite has wide margins for its shadow.
    constexpr float Overhang = 0.19f;
    TileParts tile{parent.Child("Tile").Size(size)};
    tile.Icon(Sprite::Load("tile")).Stretch({-Overhang, -Overhang}, {1 + Overhang, 1 + Overhang});
    tile.picture = tile.Icon(art.sprite).Stretch({0.16f, 0.2f}, {0.84f, 0.88f});
    return tile;
}

TileParts Avatar(Ui::Node parent, const Art& art, float size)
{
    TileParts avatar{parent.Icon(Frames::Rounded(size * 0.23f), size).Named("Avatar")};
    avatar.picture = avatar.Icon(art.sprite).Fill(size * 0.05f);
    return avatar;
}

MascotParts Mascot(Ui::Node parent, float size)
{
    MascotParts duck{parent.Child("Mascot").Size(size)};
    // The feet hang on the root and not on the body, so they stay planted when the body turns or
    // scales.
    duck.leftFoot = Joint(duck, "LeftFoot", "mascot/foot_left", {208, 436});
    duck.rightFoot = Joint(duck, "RightFoot", "mascot/foot_right", {304, 436});
    duck.body = Joint(duck, "Body", "mascot/body", {256, 450});
    duck.leftWing = Joint(duck.body, "LeftWing", "mascot/wing_left", {162, 308});
    duck.rightWing = Joint(duck.body, "RightWing", "mascot/wing_right", {350, 308});
    duck.head = Joint(duck.body, "Head", "mascot/head", {256, 270});
    duck.eyes = Joint(duck.head, "Eyes", "mascot/eyes", {256, 160});
    duck.closedEyes = Joint(duck.head, "ClosedEyes", "mascot/eyes_closed", {256, 160}).Hidden();
    duck.lowerBeak = Joint(duck.head, "LowerBeak", "mascot/beak_lower", {256, 212});
    duck.upperBeak = Joint(duck.head, "UpperBeak", "mascot/beak_upper", {256, 212});
    return duck;
}

}
