/*
 * Checks the helper functions for lists, maps, text, numbers, textures, interface and scene
 * objects, along with the object pool. The first tests need only plain values, while those named
 * SceneUtilitiesTest build on EngineTest and work with live scene objects, a canvas or a camera.
 * Many expected values pin down choices that callers can notice, such as how halves are rounded,
 * what an empty input gives or which objects a search passes over.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/node.h"
#include "engine/ui/rect_transform.h"
#include "foundation/utilities/analytics_name.h"
#include "foundation/utilities/console_log_formatting.h"
#include "foundation/utilities/dictionary_extensions.h"
#include "foundation/utilities/layout_extensions.h"
#include "foundation/utilities/list_extensions.h"
#include "foundation/utilities/number_extensions.h"
#include "foundation/utilities/object_pooler.h"
#include "foundation/utilities/scene_extensions.h"
#include "foundation/utilities/string_extensions.h"
#include "foundation/utilities/texture_extensions.h"
#include "runtime/strings.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>
#include <memory>
#include <optional>

namespace Tumbletile
{

// One tagged and one untagged value for GetAnalyticsName: EndGame gets its tag from the array
// below, while FirstOpen falls back to its lower-cased name, "firstopen".
enum class ProbeScreen
{
    EndGame,
    FirstOpen,
};
TUMBLETILE_ENUM_NAMES(ProbeScreen, EndGame, FirstOpen);

// A specialisation has to be declared before anything uses the template for ProbeScreen. Values
// without a tag are simply left out of the array.
template <>
inline constexpr auto AanalyticsNameAttribute<ProbeScreen> =
    std::array{AnalyticsTag<ProbeScreen>{ProbeScreen::EndGame, "end_game"}};

namespace
{

using testing::ElementsAre;

TEST(ListExtensionsTest, ASeedAlwaysGivesTheSameOrderAndNeverSwapsTheFirstPair)
{
    // The sign of the seed makes no difference, so both give one order.
    for (const int seed : {12345, -12345})
    {
        std::vector list{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        ShuffleWithSeed(list, seed);
        EXPECT_THAT(list, ElementsAre(7, 1, 2, 8, 5, 4, 3, 6, 9, 0));
    }
    // With a seed this large the generator's set-up overflows 32 bits, and stored levels rely on the wrapped numbers.
    for (const int seed : {2'000'000'000, -2'000'000'000})
    {
        std::vector list{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        ShuffleWithSeed(list, seed);
        EXPECT_THAT(list, ElementsAre(2, 9, 3, 0, 6, 4, 7, 5, 8, 1));
    }
    // A list of two comes back unchanged for each of these seeds, so this shuffle cannot be used
    // to decide the order of a pair.
    for (int seed = 0; seed < 20; ++seed)
    {
        std::vector pair{0, 1};
        ShuffleWithSeed(pair, seed);
        EXPECT_THAT(pair, ElementsAre(0, 1));
    }
    EXPECT_EQ(RandomElement(std::vector<int>()), 0);
}

TEST(ListExtensionsTest, ShiftLeftClearsTheEndOrChangesNothing)
{
    std::array slots{1, 2, 3, 4, 5};
    // Both refused calls throw before they touch the array, so the shift below still starts from
    // 1, 2, 3, 4, 5.
    EXPECT_THROW(ShiftLeft(slots, 6), ArgumentException);
    EXPECT_THROW(ShiftLeft(slots, 1, 2), ArgumentException);
    // The 4 at index 3 lands at index 1, the 1 before it stays, and the slots after it become
    // zero, so 2, 3 and 5 are gone.
    ShiftLeft(slots, 3, 1);
    EXPECT_THAT(slots, ElementsAre(1, 4, 0, 0, 0));
    // A zero is a value, not a null.
    EXPECT_FALSE(HasNullValues(slots));
}

TEST(ArrayExtensionsTest, OnlyPointersAndOptionalsHoldNulls)
{
    int tile = 3;
    EXPECT_TRUE(HasNullValues(std::array<int*, 2>{&tile, nullptr}));
    EXPECT_FALSE(HasNullValues(std::array<int*, 1>{&tile}));
    EXPECT_TRUE(HasNullValues(std::vector<std::shared_ptr<int>>{std::make_shared<int>(1), nullptr}));
    EXPECT_TRUE(HasNullValues(std::vector<std::optional<int>>{0, std::nullopt}));
    EXPECT_FALSE(HasNullValues(std::vector<std::optional<int>>{0, 1}));
    // A vector<bool> hands out proxy objects instead of references to bool, so this also proves
    // that the check compiles for them.
    EXPECT_FALSE(HasNullValues(std::vector<bool>{false, false}));
}

TEST(DictionaryExtensionsTest, CombineMergeAndConvert)
{
    using Map = OrderedMap<char, int>;
    // The function gets the first map's value and then the second's: 2 - 5 = -3. A key found in
    // one map alone keeps its value, so 'c' is 7 and not -7.
    Map map = Combine(Map{{'a', 1}, {'b', 2}}, Map{{'b', 5}, {'c', 7}}, std::minus());
    EXPECT_EQ(map, (Map{{'a', 1}, {'b', -3}, {'c', 7}}));
    MergeFrom(map, Map{{'a', 9}});
    EXPECT_THAT(ConvertValues(map, std::negate()).Values(), ElementsAre(-9, 3, -7));
}

TEST(ValueExtensionsTest, TextsAndNumbers)
{
    EXPECT_EQ(GenerateSHA256Hash(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // Ñ and ñ match, so ignoring case reaches beyond ASCII.
    EXPECT_EQ(ReplaceIgnoreCase("Año aÑO añ", "AÑO", "x"), "x x añ");
    EXPECT_TRUE(Strings::StartsWithIgnoreCase("ÉCLAIR au café", "éclair"));
    EXPECT_TRUE(Strings::EndsWithIgnoreCase("Level_Chest.JSON", ".json"));
    EXPECT_FALSE(Strings::StartsWithIgnoreCase("chest", "chests"));
    EXPECT_FALSE(Strings::EndsWithIgnoreCase("json", "jsons"));
    EXPECT_TRUE(Strings::StartsWithIgnoreCase("anything", ""));
    EXPECT_TRUE(IsNullOrEmpty(""));
    EXPECT_FALSE(IsNullOrEmpty(" "));
    EXPECT_EQ(PopSymbols("a   bb  c", ' '), "a bb c");
    EXPECT_EQ(StripNamespace("A.B.C") + StripNamespace("D"), "CD");
    EXPECT_EQ(ConsoleLogFormatting::Color("text", "red"), "<color=red>text</color>");
    EXPECT_EQ(GetAnalyticsName(ProbeScreen::EndGame), "end_game");
    EXPECT_EQ(GetAnalyticsName(ProbeScreen::FirstOpen), "firstopen");
    // Remap does not clamp: 15 lies outside 0 to 10 and carries on to 150.
    EXPECT_EQ(Remap(15, 0, 10, 0, 100), 150);
    // Halves round away from zero, so 25 gives 30 and -25 gives -30. A multiple of 0 gives 0
    // instead of a division by zero.
    EXPECT_THAT((std::array{ToNearestMultiple(25, 10), ToNearestMultiple(-25, 10), ToNearestMultiple(24, 10),
                            ToNearestMultiple(3, 0)}),
                ElementsAre(30, -30, 20, 0));
}

TEST(TextureExtensionsTest, EachFilterResizes)
{
    const Bitmap row{2, 1, {0xFF000000, 0xFF0000C8}};
    EXPECT_EQ(ResizeTexture(row, ImageFilterMode::Nearest, 1), row);
    // Target pixel x reads the source at x / 2, here 0, 0.5, 1 and 1.5. At 0.5 the mix of 0 and
    // 0xC8 is 0x64, and at 1.5 there is no right neighbour, so the edge pixel repeats.
    const Bitmap doubled = ResizeTexture(row, ImageFilterMode::Biliner, 2);
    EXPECT_THAT(std::span(doubled.pixels).first(4), ElementsAre(0xFF000000, 0xFF000064, 0xFF0000C8, 0xFF0000C8));
    // Average changes the picture even at scale 1, since the second pixel is mixed with its left
    // neighbour.
    EXPECT_THAT(ResizeTexture(row, ImageFilterMode::Average, 1).pixels, ElementsAre(0xFF000000, 0xFF000064));
    // Sides of 1.5 and 2.5 both become 2, as halves here round to the even number.
    EXPECT_EQ(ResizeTexture(Bitmap::Blank({3, 5}), ImageFilterMode::Average, 0.5f), Bitmap::Blank({2, 2}));
}

using SceneUtilitiesTest = EngineTest;

TEST_F(SceneUtilitiesTest, PixelsBecomeCanvasAndWorldUnits)
{
    const auto canvas = Ui::Node::Canvas("Canvas").Get<Ui::Canvas>();
    RunFrames();
    const auto outline = OutlineRect(*canvas, {10, 20, 100, 200}, Color::Red(), 4);
    RunFrames();

    // Child 1 is the right-hand bar, which lies inside the rectangle: 10 + 100 - 4 = 106.
    EXPECT_EQ(Ui::RectTransform::Of(*outline->Child(1)).ScreenRect(), (Rect{106, 20, 4, 200}));
    // 96 of 960 pixels is a tenth, here of 1920 canvas units and, for the camera, of 10 world
    // units.
    EXPECT_FLOAT_EQ(TranslatePixelsToRectUnits(*canvas, 96, 960), 192);
    EXPECT_FLOAT_EQ(TranslatePixelsToWorldUnits(*SceneObject::Create("Camera")->Add<Camera>(), 96, 960), 1);
    EXPECT_EQ(FindSceneObjectByName("Outline"), outline);
    outline->SetActive(false);
    // This search passes over inactive objects. FindChildByName does not, and it also considers
    // the object it starts from.
    EXPECT_FALSE(FindSceneObjectByName("Outline"));
    EXPECT_EQ(FindChildByName(outline, "Outline"), outline);
}

TEST_F(SceneUtilitiesTest, ASelectionCountsForItsAncestorsAndIsClearedOnlyByItsOwner)
{
    const auto parent = SceneObject::Create("Parent");
    const auto child = SceneObject::Create("Child", parent);
    EXPECT_TRUE(IsChild(parent, child) && !IsChild(parent, parent));
    SetSelection(child, true);
    // The parent is not the selected object, so this clears nothing, and the parent still counts
    // as focused through its child.
    SetSelection(parent, false);
    EXPECT_TRUE(IsFocused(parent));
    SetSelection(child, false);
    EXPECT_FALSE(IsFocused(parent));
}

TEST_F(SceneUtilitiesTest, AnImageIsResizedOnlyForANewSpriteAndKeptOnTheScreen)
{
    const Ui::Node node = Ui::Node::Canvas("Canvas").Child("Picture").Size({10, 10});
    const Ref<Ui::Image> image = node.Object()->Add<Ui::Image>();
    auto& rect = Ui::RectTransform::Of(*node.Object());
    const Sprite sprite = ToSprite(Bitmap::Blank({40, 20}));
    SetAndResize(*image, sprite);
    EXPECT_EQ(rect.Size(), (Vector2{40, 20}));
    // A size set by hand survives the second call, because the sprite is the same.
    node.Size({100, 50});
    SetAndResize(*image, sprite);
    rect.SetAnchoredPosition({2000, 0});
    ClampToScreen(rect, 0.5f);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{980, 50}));
}

TEST_F(SceneUtilitiesTest, TheEdgesOfABarAreFoundInTheWorld)
{
    const auto camera = SceneObject::Create("Camera")->Add<Camera>();
    const Ui::Node bar = Ui::Node::Canvas("Canvas").Child("Bar").At(Ui::Anchor::BottomLeft, {50, 100}).Size({200, 100});
    const auto& rect = Ui::RectTransform::Of(*bar.Object());
    const Vector3 top = GetWorldPosition(rect, RectTransformWorldPos::Top, camera);
    const Vector3 bottom = GetWorldPosition(rect, RectTransformWorldPos::Bottom, camera);
    // The 12 moves the left edge inwards by 12 pixels, hence the width - 12 expected below.
    const Vector3 left = GetWorldPosition(rect, RectTransformWorldPos::Left, camera, 12);
    const Vector3 right = GetWorldPosition(rect, RectTransformWorldPos::Right, camera);
    const Vector3 centre = camera->ScreenToWorldPoint(Vector3(Vector2(Screen::Width(), Screen::Height()) / 2));

    // The orthographic size is half the visible height, so twice that spans the height of the
    // screen.
    const float unitsPerPixel = 2 * camera->OrthographicSize() / static_cast<float>(Screen::Height());
    // The top and bottom points take x from the middle of the screen, not from the bar.
    EXPECT_FLOAT_EQ(top.x, centre.x);
    EXPECT_FLOAT_EQ(bottom.x, centre.x);
    EXPECT_NEAR(top.y - bottom.y, rect.ScreenRect().height * unitsPerPixel, 1e-4);
    EXPECT_NEAR(right.x - left.x, (rect.ScreenRect().width - 12) * unitsPerPixel, 1e-4);
}

TEST_F(SceneUtilitiesTest, APoolHandsOutItsFirstFreeCopyAndGrowsOnlyIfAllowed)
{
    const Template<SceneObject> spark = [](Ref<SceneObject> parent) { return SceneObject::Create("Spark", parent); };
    // The settings are the template, the number of copies at the start and whether the pool may
    // grow.
    const auto fixed = SceneObject::Create("Fixed")->Add<ObjectPooler>({.itemToPool = {spark, 1, false}});
    const auto growing = SceneObject::Create("Growing")->Add<ObjectPooler>({.itemToPool = {spark, 1, true}});
    fixed->GetPooledSceneObject()->SetActive(true);
    EXPECT_FALSE(fixed->GetPooledSceneObject());
    // A copy in use stays in use while its pool is hidden.
    fixed->Owner()->SetActive(false);
    EXPECT_FALSE(fixed->GetPooledSceneObject());

    const auto first = growing->GetPooledSceneObject();
    // Handing out a copy does not mark it as used. It stays free until the caller activates it, so
    // asking twice gives the same one.
    EXPECT_EQ(growing->GetPooledSceneObject(), first);
    first->SetActive(true);
    first->SetParent(nullptr);
    first->SetPosition({1, 2, 3});
    EXPECT_NE(growing->GetPooledSceneObject(), first);
    EXPECT_EQ(growing->PooledObjects().size(), 2u);

    // Copies moved elsewhere come back too: the first is free again, under the pool's own object
    // and at the origin, and it keeps its place ahead of the newer copy.
    growing->MoveAllBackToPool();
    EXPECT_EQ(growing->GetPooledSceneObject(), first);
    EXPECT_EQ(first->Path(), "Growing/Pooled Objects/Spark");
    EXPECT_EQ(first->Position(), Vector3());
}

}

}
