/*
 * Draws one of four built-in ads into a given node, as a footer, a rectangle or a full-screen
 * poster. Each entry point selects the ad by number, paints its ground and lays out picture and
 * texts in fixed units, leaving any scaling to the caller. The two larger forms share one poster
 * layout and differ in their sizes and in where the mark goes.
 */
#include "device/ads/house_ads.h"

#include "kit/kit.h"

#include <array>

namespace Tumbletile::Device::HouseAds
{

namespace
{

struct HouseAd
{
    Kit::Text title;
    Kit::Text line;
    const char* picture;
    Color ground;
};

HouseAd Select(int number)
{
    const std::array<HouseAd, 4> ads = {{
        {Localized("house_ad_tea_title", "Time for tea?"),
         Localized("house_ad_tea_line", "The tiles will wait for you."), "🍵", Color::Hex(0x1F7A6D)},
        {Localized("house_ad_walk_title", "Get some fresh air"),
         Localized("house_ad_walk_line", "A short walk sharpens the eye."), "🌳", Color::Hex(0x2C63A8)},
        {Localized("house_ad_friend_title", "Call an old friend"),
         Localized("house_ad_friend_line", "Good things come in threes."), "💌", Color::Hex(0x6A46B0)},
        {Localized("house_ad_plant_title", "Water your plants"),
         Localized("house_ad_plant_line", "They are rooting for you."), "🌻", Color::Hex(0xA8502E)},
    }};
    // The number wraps around: 6 selects entry 2. A negative one first becomes a huge unsigned
    // value, so -1 selects entry 3 and the index stays in range.
    return ads[static_cast<std::size_t>(number) % ads.size()];
}

Ui::Node Line(Ui::Node parent, const Kit::Text& text, float size, TextAlign align, float opacity = 1)
{
    return Kit::Label(
               parent, text,
               {.size = size, .color = Color::Hex(0xFFFFFF, opacity), .outline = {}, .align = align, .wrap = false})
        .Height(size * 1.3f);
}

Ui::Node Mark(Ui::Node parent, float height)
{
    // All parts follow from the height: 46 gives a plate 211.6 wide with text of size 27.6.
    const auto mark =
        parent.Image(Kit::Frames::Rounded(height / 4), Color::Hex(0x000000, 0.3f)).Size(height * 4.6f, height).NoTaps();
    Kit::Label(mark, Localized("house_ad_mark", "House ad"), {.size = height * 0.6f, .outline = {}, .wrap = false})
        .Fill(4);
    return mark;
}

/// The picture over its two lines, in the middle of the parent.
void DrawPoster(Ui::Node parent, const HouseAd& ad, float pictureSize, float titleSize)
{
    parent.Block(ad.ground);
    // Width and spacing follow the title size: a title of 66 gets a column 726 wide, one of 90
    // gets 990.
    const auto column = parent.Column({.spacing = titleSize / 5}).Width(titleSize * 11).At(Ui::Anchor::Center);
    const auto stage = column.Child("Picture").Height(pictureSize * 1.15f);
    Kit::Glow(stage, pictureSize * 1.9f, Color::Hex(0xFFFFFF, 0.4f));
    Kit::Icon(stage, ad.picture, pictureSize).At(Ui::Anchor::Center);
    Line(column, ad.title, titleSize, TextAlign::Center);
    Line(column, ad.line, titleSize * 0.6f, TextAlign::Center, 0.85f);
}

}

void DrawFooter(Ui::Node parent, int number)
{
    const HouseAd ad = Select(number);
    parent.Block(ad.ground);
    parent.Block(Color::Hex(0x000000, 0.25f)).Dock(Ui::Edge::Top, 4);

    // On a screen 411 dp wide the footer has about 1079 units, so the row leaves some 19 on each
    // side.
    const auto row = parent.Row({.spacing = 24}).Size(1040, 110).At(Ui::Anchor::Center);
    Kit::Icon(row, ad.picture, 92);
    const auto lines = row.Column().Grow();
    Line(lines, ad.title, 44, TextAlign::Left);
    Line(lines, ad.line, 32, TextAlign::Left, 0.85f);
    Mark(row, 46);
}

void DrawRectangle(Ui::Node parent, int number)
{
    DrawPoster(parent, Select(number), 270, 66);
    Mark(parent, 46).At(Ui::Anchor::TopLeft, {20, -20});
}

void DrawFullscreen(Ui::Node parent, int number)
{
    DrawPoster(parent, Select(number), 520, 90);
    // Only the mark keeps to the safe area; the poster's ground belongs to the whole parent.
    Mark(Kit::SafeArea(parent), 64).At(Ui::Anchor::TopLeft, {40, -64});
}

}
