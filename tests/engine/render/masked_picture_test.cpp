/*
 * Checks pictures cut out by a mask, first by painting the cut straight into a bitmap, then
 * through the atlas and a captured screen. The tests share one small setup: a picture of four
 * coloured quarters and a mask of two cells, both built from inline SVG, so that the colour of a
 * single pixel tells which part of either was sampled. Tests that need another cut copy that setup
 * and change a few of its fields.
 */
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/masked_picture.h"
#include "engine/render/screen.h"
#include "engine/render/screen_capture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace Tumbletile
{
namespace
{

Sprite Svg(const std::string& size, const std::string& body)
{
    return Sprite::FromSvg("<svg xmlns='http://www.w3.org/2000/svg' " + size + ">" + body + "</svg>");
}

/// Red, green, blue and white quarters, from the upper left.
Sprite Quarters()
{
    return Svg("width='100' height='100'", "<rect width='50' height='50' fill='#F00'/>"
                                           "<rect x='50' width='50' height='50' fill='#0F0'/>"
                                           "<rect y='50' width='50' height='50' fill='#00F'/>"
                                           "<rect x='50' y='50' width='50' height='50' fill='#FFF'/>");
}

/// Two cells: the left half of the first, with an outline along its top, and the whole of the second.
Sprite TwoMasks()
{
    return Svg("width='200' height='100'", "<rect width='50' height='100'/><rect width='50' height='10' fill='#F00'/>"
                                           "<rect x='100' width='100' height='100'/>");
}

/// The first cell of the masks, showing the picture's green quarter.
MaskCut GreenThroughTheFirstMask()
{
    // Texture coordinates run from 0 to 1 with y counted upwards. The uv takes the mask's left
    // cell, 0.5 wide and 1 high; times the tiling that is 0.5 by 0.5 of the picture, and the
    // offset moves it to x 0.5 to 1, y 0.5 to 1, the upper right quarter.
    return {
        .picture = Quarters(),
        .mask = TwoMasks(),
        .uv = {0, 0, 0.5f, 1},
        .mainTexOffset = {0.5f, 0.5f},
        .mainTexTilling = {1, 0.5f},
    };
}

// Channels may differ by 0.02, about five steps of 255, since a half alpha has no exact value in
// eight bits.
void ExpectColor(const Bitmap& bitmap, int x, int y, Color expected)
{
    const Color seen = bitmap.At(x, y);
    EXPECT_NEAR(seen.r, expected.r, 0.02f) << x << ", " << y;
    EXPECT_NEAR(seen.g, expected.g, 0.02f) << x << ", " << y;
    EXPECT_NEAR(seen.b, expected.b, 0.02f) << x << ", " << y;
    EXPECT_NEAR(seen.a, expected.a, 0.02f) << x << ", " << y;
}

TEST(MaskedPicture, CutsThePartOfThePictureThatItsOffsetsAndTilingsPick)
{
    const MaskedPicture cut({40, 40}, GreenThroughTheFirstMask());
    const Bitmap shown = cut.Paint({40, 40});
    // At 40 pixels the cell's opaque half ends at x = 20, and its outline, a tenth of the height,
    // at y = 4. So (10, 20) lies inside, (30, 20) in the cut-away half and (10, 1) on the outline.
    ExpectColor(shown, 10, 20, Color::Green());
    ExpectColor(shown, 30, 20, Color::Clear());
    // Without an outline colour the outline is picture like the rest.
    ExpectColor(shown, 10, 1, Color::Green());

    MaskCut wholeMask = GreenThroughTheFirstMask();
    // Moves the mask by one cell, to the one that is opaque throughout, while the picture's part
    // stays the green quarter.
    wholeMask.maskTexOffset = {0.5f, 0};
    const Bitmap whole = MaskedPicture({40, 40}, wholeMask).Paint({40, 40});
    ExpectColor(whole, 30, 20, Color::Green());

    MaskCut blue = GreenThroughTheFirstMask();
    blue.mainTexOffset = {0, 0};
    ExpectColor(MaskedPicture({40, 40}, blue).Paint({40, 40}), 10, 20, Color::Blue());
}

TEST(MaskedPicture, PaintsTheOutlineOverAFaintInsideAndNothingBeyondThePicture)
{
    MaskCut faint = GreenThroughTheFirstMask();
    faint.outlineColor = Color::Yellow();
    faint.innerColor = Color::White().WithAlpha(0.5f);
    const Bitmap shown = MaskedPicture({40, 40}, faint).Paint({40, 40});
    ExpectColor(shown, 10, 1, Color::Yellow());
    // The inner colour multiplies the picture, so white at half alpha only fades it; the outline
    // above keeps its full alpha.
    ExpectColor(shown, 10, 20, Color::Green().WithAlpha(0.5f));
    ExpectColor(shown, 30, 1, Color::Clear());

    MaskCut beyond = faint;
    // The part now starts at x = 1.5, past the picture's edge at 1. It comes out clear rather than
    // repeating, but the outline needs no picture and stays.
    beyond.mainTexOffset = {1.5f, 0.5f};
    const Bitmap outside = MaskedPicture({40, 40}, beyond).Paint({40, 40});
    ExpectColor(outside, 10, 20, Color::Clear());
    ExpectColor(outside, 10, 1, Color::Yellow());
}

/// The sizes that the atlas paints the cut at, shown at each of those sizes in turn.
std::vector<Vector2Int> SizesPainted(Vector2 fewestPixels, std::initializer_list<float> shownSizes)
{
    Atlas atlas;
    const Sprite cut = MaskedSprite({80, 80}, GreenThroughTheFirstMask(), fewestPixels);
    std::vector<Vector2Int> sizes;
    for (const float shown : shownSizes)
    {
        atlas.BeginFrame();
        atlas.Place(cut.GetPicture(), {shown, shown}, false);
        // A frame that can use what is already painted has no upload and adds no size.
        for (const Atlas::Upload& upload : atlas.TakeUploads())
            sizes.push_back(upload.size);
    }
    return sizes;
}

TEST(MaskedPicture, GrowingIntoPlaceItIsPaintedOnceWithItsFewestPixels)
{
    // As in a panel that pops open.
    const std::initializer_list<float> growing = {4, 12, 30, 55, 70, 78, 80, 80};
    EXPECT_GE(SizesPainted({}, growing).size(), 4u) << "without them, it is painted at each size on the way";
    // The first frame shows 4 pixels but paints 128, which covers every later size up to 80.
    EXPECT_EQ(SizesPainted({128, 128}, growing), (std::vector<Vector2Int>{{128, 128}}));
    EXPECT_EQ(SizesPainted({128, 128}, {80, 200}), (std::vector<Vector2Int>{{128, 128}, {256, 256}}))
        << "shown larger, it gets more";
}

TEST(MaskedPicture, IsDrawnLikeAnyOtherSprite)
{
    Screen::SetSize({100, 100});
    SceneObject::Create("Camera")->Add<Camera>();
    const auto piece =
        SceneObject::Create("Piece")->Add<SpriteRenderer>(MaskedSprite({80, 80}, GreenThroughTheFirstMask()));
    piece->SetSize(Vector2{8, 8});

    const Bitmap shot = CaptureScreen();
    ExpectColor(shot, 30, 50, Color::Green());
    // The pixel at (95, 95) lies outside the piece and stands for the background, whatever colour
    // the camera gives it.
    EXPECT_EQ(shot.At(70, 50), shot.At(95, 95)) << "the cut-away half shows the background";
    // The scene's objects outlive the test unless they are cleared here.
    World::Shutdown();
}

}
}
