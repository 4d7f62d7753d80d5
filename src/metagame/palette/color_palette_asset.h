#pragma once

#include "engine/assets/data_asset.h"
#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/text/text_style.h"
#include "runtime/enum_names.h"

#include <map>
#include <optional>
#include <vector>

namespace Tumbletile
{

class JsonFields;

/// What a palette's colour is for.
enum class DezColorType
{
    NavigationBarBaseColor,
    NavigationBarSelectedColor,
    NavigationBarCircleColor,
    HomeTopHudHeartsAndCoinsBackground,
    HomeChallengeButtonOuterCircle,
    HomeChallengeButtonInnerCircle,
    HomeChallengeButtonTextBackground,
    WeeklyChallengeHomeBannerBackground,
    HomeSceneLevelIndexOuterCircle,
    HomeSceneLevelIndexInnerCircle,
    HomeSceneSettingsTopHud,
};
TUMBLETILE_ENUM_NAMES(DezColorType, NavigationBarBaseColor, NavigationBarSelectedColor, NavigationBarCircleColor,
                      HomeTopHudHeartsAndCoinsBackground, HomeChallengeButtonOuterCircle,
                      HomeChallengeButtonInnerCircle, HomeChallengeButtonTextBackground,
                      WeeklyChallengeHomeBannerBackground, HomeSceneLevelIndexOuterCircle,
                      HomeSceneLevelIndexInnerCircle, HomeSceneSettingsTopHud);

enum class DezButtonStyle
{
    Green,
    Red,
    GreenSmall,
    GraySmall,
};
TUMBLETILE_ENUM_NAMES(DezButtonStyle, Green, Red, GreenSmall, GraySmall);

/// A magenta that makes a gap in a palette plain to see.
inline constexpr Color PaletteFallbackColor = {1, 0, 0.9607843f, 1};

struct ColorAssociation
{
    std::string colorTypeName;
    Color color;

    void Fields(JsonFields& field);
};

/// The look of one button style. In JSON, a `tone` of the kit and a `height` stand for the sprite and the material.
struct ChallengeButtonStyleAssociation
{
    std::string challengeButtonStyleName = {};
    Sprite sprite = {};
    float buttonHeightOffset = 0;
    float defaultSlicePixelPerUnits = 1;
    std::optional<TextPaint> textMaterial = {};
    float textYPositionOffset = 0;
    Color buttonColor = {};

    void Fields(JsonFields& field);
};

/// The colours and button looks of one theme.
class ColorPaletteAsset : public DataAsset
{
public:
    std::vector<ColorAssociation> colors;
    std::vector<ChallengeButtonStyleAssociation> challengeButtonStyles;

    /// Indexes the lists, unless that has been done. Unknown names are skipped, and of two entries the later counts.
    void Initialize();

    Color GetColor(DezColorType type) const;
    ChallengeButtonStyleAssociation GetChallengeButtonStyle(DezButtonStyle style) const;

    void Fields(JsonFields& field);

private:
    std::map<DezColorType, Color> _colorAssociations;
    std::map<DezButtonStyle, ChallengeButtonStyleAssociation> _challengeButtonStylesDictionary;
};

}
