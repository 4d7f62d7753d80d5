/*
 * Tests the way of a picture from its source to the pages of an atlas. A sprite wraps a picture,
 * placing it in an atlas queues an upload if pixels are needed, and the queue is emptied either by
 * taking the uploads or by a page painter, which turns them into patches. Bounds on uploads and
 * bytes check that the atlas neither repaints too often nor grows without end. Decoded files and
 * pictures painted ahead are reached through static functions and outlive a single sprite or
 * atlas, so tests that count or take them clear or use them up.
 */
#include "engine/assets/asset_files.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/encoded_picture.h"
#include "engine/render/page_painter.h"
#include "engine/render/painted_ahead.h"
#include "engine/render/picture.h"
#include "runtime/exception.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tumbletile
{
namespace
{

// The attributes go onto the root element and the body inside it, so a test can set the size apart
// from the content.
Sprite Svg(const std::string& attributes, const std::string& body = "")
{
    return Sprite::FromSvg("<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>");
}

TEST(SpriteTest, ReadsTheSizeOfAnSvg)
{
    // The name `stroke-width` comes first and must not be read as `width`. The unit is dropped,
    // and both kinds of quotes are accepted.
    EXPECT_EQ(Svg("stroke-width='3' width='20px' height=\"10.5\"").Size(), (Vector2{20, 10.5f}));
    // A size in percent says nothing by itself, so the last two numbers of the view box count.
    // They may be parted by commas or spaces.
    EXPECT_EQ(Svg("width='100%' height='100%' viewBox='-4 -4, 8 16'").Size(), (Vector2{8, 16}));
    // Only the root element gives the size: the width and height of the rectangle inside must not
    // stand in for it.
    EXPECT_THROW(Svg("", "<rect width='4' height='4'/>"), FormatException);
}

TEST(SpriteTest, AllArtCanBePainted)
{
    const std::vector<std::string> files = AssetFiles::List("art", ".svg");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files)
    {
        // Cuts the four characters of "art/" and the four of ".svg": "art/backgrounds/home.svg"
        // has 24, and the 16 from the fifth on are "backgrounds/home".
        const std::string name = file.substr(4, file.size() - 8);
        EXPECT_NE(Sprite::Load(name).Rasterize({16, 16}), Bitmap::Blank({16, 16})) << name;
    }
    EXPECT_FALSE(Sprite::Find("no/such/art"));
    EXPECT_FALSE(Sprite::Find("../../outside"));
}

TEST(SpriteTest, TexturesHaveNoDarkFringe)
{
    const Sprite dot = Svg("width='16' height='16'", "<circle cx='8' cy='8' r='5.3' fill='#FFF'/>");
    const Bitmap texture = dot.GetPicture()->RasterizeForTexture({16, 16}, false);
    // The texture has a border of one texel, so the picture lies at 1 to 16, and the neighbours
    // looked at, from 0 to 17, are still inside it.
    for (int y = 1; y < 17; ++y)
    {
        for (int x = 1; x < 17; ++x)
        {
            if (texture.At(x, y).a == 0)
                continue;
            // Counts through the nine texels around and including this one: 5 gives the offset (1,
            // 0). Their alpha is set aside, as even a clear neighbour must be white: smooth
            // sampling mixes its colour into the edge.
            for (int near = 0; near < 9; ++near)
                ASSERT_EQ(texture.At(x + near % 3 - 1, y + near / 3 - 1).WithAlpha(1), Color::White());
        }
    }
}

TEST(SpriteTest, ComposesLayersAndSurvivesEncoding)
{
    const Sprite composed = Sprite::Compose(
        {256, 256}, {{Sprite::White(), {0, 0, 128, 128}, Color::Blue()}, {Sprite::Emoji("🍎"), {128, 128, 128, 128}}});
    const Bitmap bitmap = composed.Rasterize({64, 64});
    // Layers are placed with y up but bitmap rows run down, so the square at the lower left is
    // found in row 48. The scale is a quarter, which makes 128 units 32 pixels.
    EXPECT_EQ(bitmap.At(16, 48), Color::Blue());
    // Only asks that the apple is much more red than blue, so the exact drawing of the emoji does
    // not matter.
    EXPECT_GT(bitmap.At(48, 18).r, 2 * bitmap.At(48, 18).b);
    EXPECT_EQ(bitmap.At(16, 16).a, 0);

    std::vector<std::uint8_t> png = bitmap.EncodePng();
    EXPECT_EQ(Bitmap::Decode(png), bitmap);
    // A PNG starts with 8 bytes of signature and 25 of header, so forty bytes still tell the size
    // but hold no complete pixel data. Such a file must give no sprite.
    png.resize(40);
    EXPECT_FALSE(Sprite::FromEncoded(png));
}

TEST(SpriteTest, APictureFromAFileHoldsItsPixelsOnlyWhileItIsPainted)
{
    const Bitmap bitmap =
        Sprite::Compose({64, 32}, {{Sprite::White(), {0, 0, 32, 32}, Color::Blue()}}).Rasterize({64, 32});
    // The count is shared by all encoded pictures, so what earlier tests left decoded has to go
    // first.
    EncodedPicture::ForgetDecoded();
    std::optional<Sprite> sprite = Sprite::FromEncoded(bitmap.EncodePng());
    EXPECT_EQ(sprite->Size(), (Vector2{64, 32}));
    // The size is known although no decoded pixels are being held.
    EXPECT_EQ(EncodedPicture::DecodedCount(), 0u);

    // Painted twice from one decoding, as a board cuts its pieces from one picture.
    EXPECT_EQ(sprite->Rasterize({64, 32}), bitmap);
    EXPECT_EQ(sprite->Rasterize({32, 16}).At(8, 8), Color::Blue());
    EXPECT_EQ(EncodedPicture::DecodedCount(), 1u);
    EncodedPicture::ForgetDecoded();
    EXPECT_EQ(EncodedPicture::DecodedCount(), 0u);
    EXPECT_EQ(sprite->Rasterize({64, 32}), bitmap);

    // With its sprite gone, the pixels decoded for the last painting must go too.
    sprite.reset();
    EXPECT_EQ(EncodedPicture::DecodedCount(), 0u);
}

TEST(SpriteTest, SlicedBordersKeepTheirSizeUntilTheyDoNotFit)
{
    const Sprite frame = Svg("width='30' height='30'").WithBorders(Borders::All(10));
    Atlas atlas;
    DrawList list(atlas);
    // Takes the third vertex as the inner corner of the first slice, which shows how large the
    // border came out.
    auto cornerOfFirstSlice = [&](Rect area) {
        list.Begin({500, 500});
        list.AddSliced(frame, area, 2);
        return list.Vertices()[2].position;
    };
    // Borders of 10 at a scale of 2 take 20 on each side. In a height of 10 the two would need 40,
    // so they shrink to a quarter, to 5, and do so in both directions to keep the corner's shape.
    EXPECT_EQ(cornerOfFirstSlice({0, 0, 300, 100}), (Vector2{20, 20}));
    EXPECT_EQ(cornerOfFirstSlice({0, 0, 300, 10}), (Vector2{5, 5}));
}

TEST(AtlasTest, AGrowingSpriteIsPaintedOnlyAFewTimes)
{
    const Sprite sprite = Svg("width='100' height='100'");
    Atlas atlas;
    // One upload for each size would make 200. The uploads are taken only after the loop, so the
    // bound counts them all, and the last must be large enough for the final size.
    for (int side = 1; side <= 200; ++side)
    {
        atlas.BeginFrame();
        atlas.Place(sprite.GetPicture(), Vector2Int{side, side}.ToFloat(), false);
    }
    const std::vector<Atlas::Upload> uploads = atlas.TakeUploads();
    EXPECT_LE(uploads.size(), 12u);
    EXPECT_GE(uploads.back().size.x, 200);
}

TEST(AtlasTest, PicturesThatKeepShowingMoveOffOldPagesAFewAtATime)
{
    Atlas atlas;
    atlas.FitScreen(960);
    std::vector<Sprite> kept;
    for (int frame = 0; frame < 600; ++frame)
    {
        atlas.BeginFrame();
        // A picture joins the kept ones every 30 frames, up to 20 of them, while one shown for a
        // single frame comes every third frame and uses up space. The limits apply to each frame,
        // so kept pictures cannot all move at once.
        if (frame % 30 == 0)
            kept.push_back(Sprite::Compose({1, 1}, {}));
        for (const Sprite& sprite : kept)
            atlas.Place(sprite.GetPicture(), {100, 100}, false);
        if (frame % 3 == 0)
            atlas.Place(Sprite::Compose({1, 1}, {}).GetPicture(), {250, 250}, false);
        ASSERT_LE(atlas.TakeUploads().size(), 4u);
        ASSERT_LT(atlas.ByteCount(), 17u << 20);
    }
}

TEST(PagePainterTest, ABackgroundIsDraftedAtOnceAndFinishedLater)
{
    Atlas atlas;
    PagePainter painter;
    // The page is noted to check that the finished pixels land where the picture was placed.
    const int page = atlas.Place(Svg("width='100' height='100'").GetPicture(), {600, 1000}, false).page;
    std::vector<PagePainter::Patch> patches = painter.Paint(atlas);
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_LT(patches[0].pixels.width, 200);

    // Each call replaces the patches of the one before, so the checks below see the call that
    // finished the work. The texture is 602 wide for a picture of 600, with a texel of border on
    // each side.
    while (painter.IsBusy())
        patches = painter.Paint(atlas);
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_EQ(patches[0].page, page);
    EXPECT_EQ(patches[0].textureSize, (Vector2Int{602, 1002}));
    EXPECT_EQ(patches[0].pixels.width, 602);
}

TEST(PagePainterTest, AFrameThatWaitsGetsItsBackgroundInFullWithoutADraft)
{
    Atlas atlas;
    PagePainter painter;
    const Sprite meadow = Svg("width='90' height='150'", "<circle cx='45' cy='60' r='30.5' fill='#6CC94F'/>");
    const int page = atlas.Place(meadow.GetPicture(), {600, 1000}, false).page;
    // Asked to finish now, a single call has to return the full pixels and leave no work behind.
    const std::vector<PagePainter::Patch> patches = painter.Paint(atlas, PagePainter::Finish::Now);
    EXPECT_TRUE(PagePainter::IsFrameReady(atlas));
    EXPECT_FALSE(painter.IsBusy());
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_EQ(patches[0].page, page);
    EXPECT_EQ(patches[0].textureSize, (Vector2Int{602, 1002}));
    EXPECT_TRUE(patches[0].pixels == meadow.GetPicture()->RasterizeForTexture({600, 1000}, false));
}

/// The largest difference of a channel between two bitmaps of one size, and in how many pixels they differ.
std::pair<int, int> Difference(const Bitmap& one, const Bitmap& other)
{
    int largest = 0;
    int pixels = 0;
    for (std::size_t index = 0; index < one.pixels.size(); ++index)
    {
        if (one.pixels[index] == other.pixels[index])
            continue;
        ++pixels;
        // Goes through the four bytes of a pixel. They are made signed before subtracting, as 3 -
        // 5 would wrap round otherwise. For 0xFF102030 and 0xFF122030 the result is a difference
        // of 2 in one pixel.
        for (int shift = 0; shift < 32; shift += 8)
            largest = std::max(largest, std::abs(static_cast<int>(one.pixels[index] >> shift & 0xFF) -
                                                 static_cast<int>(other.pixels[index] >> shift & 0xFF)));
    }
    return {largest, pixels};
}

TEST(PictureTest, ALargePictureIsPaintedInBandsAsItWouldBeWhole)
{
    // The meadow's gradients are rounded by where the painted area lies, so a band may differ by a step or two of 255.
    const std::shared_ptr<const Picture> meadow = Sprite::Load("backgrounds/home").GetPicture();
    for (const Vector2Int size : {Vector2Int{540, 960}, Vector2Int{540, 1170}, Vector2Int{768, 1024}})
    {
        EXPECT_GT(meadow->BandsFor(size), 1) << size.x << "x" << size.y;
        // The last argument asks for a single band, which gives the picture to measure against.
        const Bitmap whole = meadow->RasterizeForTexture(size, false, 1);
        const auto [largest, pixels] = Difference(meadow->RasterizeForTexture(size, false), whole);
        EXPECT_LE(largest, 2) << size.x << "x" << size.y;
        EXPECT_LT(pixels, whole.pixels.size() / 4) << size.x << "x" << size.y;
        EXPECT_LE(Difference(meadow->RasterizeForTexture(size, true), meadow->RasterizeForTexture(size, true, 1)).first,
                  2);
    }

    // A small picture, and one that uses the fonts, are painted whole; a band that fails fails the picture.
    EXPECT_EQ(meadow->BandsFor({256, 256}), 1);
    EXPECT_EQ(Sprite::Emoji("🍓").GetPicture()->BandsFor({1024, 1024}), 1);
    // The element is never closed. The size can still be read, so the picture is made and split
    // into bands, and the error appears only in painting. It has to reach the caller from there.
    const std::shared_ptr<const Picture> broken = Svg("width='90' height='150'", "<circle").GetPicture();
    EXPECT_GT(broken->BandsFor({600, 1000}), 1);
    EXPECT_THROW(broken->RasterizeForTexture({600, 1000}, false), FormatException);
}

TEST(PaintedAheadTest, AFrameTakesThePicturePaintedAheadOnlyAtItsSize)
{
    const Sprite meadow = Svg("width='90' height='150'", "<circle cx='45' cy='60' r='30.5' fill='#6CC94F'/>");
    // This atlas serves only to make the upload that is to be painted ahead.
    Atlas ahead;
    ahead.Place(meadow.GetPicture(), {600, 1000}, false);
    PaintedAhead::Start(ahead.TakeUploads());

    // The window came out wider: its frame paints the picture anew, at its own size.
    Atlas wider;
    PagePainter painter;
    wider.Place(meadow.GetPicture(), {640, 1000}, false);
    const std::vector<PagePainter::Patch> patches = painter.Paint(wider, PagePainter::Finish::Now);
    EXPECT_TRUE(PagePainter::IsFrameReady(wider));
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_EQ(patches[0].textureSize, (Vector2Int{642, 1002}));
    EXPECT_TRUE(patches[0].pixels == meadow.GetPicture()->RasterizeForTexture({640, 1000}, false));

    // At the size it was painted for, an upload takes it, once; in grey it is another picture.
    Atlas asked;
    asked.Place(meadow.GetPicture(), {600, 1000}, false);
    // The grey one is refused first, and that must not use up the picture, since the coloured one
    // takes it right after. A second attempt at the same upload then finds nothing.
    asked.Place(meadow.GetPicture(), {600, 1000}, true);
    const std::vector<Atlas::Upload> uploads = asked.TakeUploads();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_FALSE(PaintedAhead::Take(uploads[1]));
    const std::optional<Bitmap> taken = PaintedAhead::Take(uploads[0]);
    ASSERT_TRUE(taken);
    EXPECT_TRUE(*taken == uploads[0].Paint());
    EXPECT_FALSE(PaintedAhead::Take(uploads[0]));

    PaintedAhead::Start(std::span(uploads).first(1));
    PaintedAhead::Forget();
    EXPECT_FALSE(PaintedAhead::Take(uploads[0]));
}

TEST(AtlasTest, StaysBoundedAndDoesNotRepaintAFrameThatNeedsManyPages)
{
    Atlas atlas;
    for (int frame = 0; frame < 500; ++frame)
    {
        // Every frame has a new picture. The 250 large ones alone, at four bytes a pixel, would
        // need about 950 MiB, so the bound holds only if old pages are used again.
        atlas.BeginFrame();
        atlas.Place(Sprite::Compose({1, 1}, {}).GetPicture(), Vector2::One() * (frame % 2 ? 400.0f : 1000.0f), false);
        ASSERT_LT(atlas.ByteCount(), 70u << 20);
    }

    std::vector<Sprite> crowd(50);
    std::ranges::generate(crowd, [] { return Sprite::Compose({1, 1}, {}); });
    for (int frame = 0; frame < 3; ++frame)
    {
        // Empties the queue of the frame before, so the check after the loop sees the third frame
        // alone. By then all hundred placements, fifty pictures in colour and in grey, must be
        // found on the pages without painting.
        atlas.TakeUploads();
        atlas.BeginFrame();
        for (const Sprite& sprite : crowd)
            atlas.Place(sprite.GetPicture(), {300, 300}, false);
        for (const Sprite& sprite : crowd)
            atlas.Place(sprite.GetPicture(), {300, 300}, true);
    }
    EXPECT_TRUE(atlas.TakeUploads().empty());
}

}
}
