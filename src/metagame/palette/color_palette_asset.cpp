/*
 * Reads a theme's colours and button looks from JSON and answers lookups by enum value. Fields
 * fills the two public lists, Initialize turns them into maps, and the getters search only the
 * maps. A palette that has not been initialised therefore answers every lookup with the fallback.
 */
#include "metagame/palette/color_palette_asset.h"

#include "engine/assets/color_json.h"
#include "kit/frames.h"
#include "kit/palette.h"

namespace Tumbletile
{

void ColorAssociation::Fields(JsonFields& field)
{
    field.Required("colorTypeName", colorTypeName);
    field.Required("color", color);
}

void ChallengeButtonStyleAssociation::Fields(JsonFields& field)
{
    Tone tone = Tone::Go;
    float height = 160;
    field.Required("challengeButtonStyleName", challengeButtonStyleName);
    field.Required("tone", tone);
    field("height", height);
    field("buttonHeightOffset", buttonHeightOffset);
    field("defaultSlicePixelPerUnits", defaultSlicePixelPerUnits);
    field("textYPositionOffset", textYPositionOffset);
    field("buttonColor", buttonColor);
    if (!field.IsReading())
        return;
    // Tone and height last only for this call; the glossy sprite and the outline colour made from
    // them are what the entry keeps.
    sprite = Kit::Frames::Glossy(tone, height);
    textMaterial = TextPaint{.outlineWidth = 0.1f, .outlineColor = Kit::ShadesOf(tone).edge};
}

void ColorPaletteAsset::Initialize()
{
    // An empty map stands for not yet indexed, so entries added to the list after the map is
    // filled do not reach it.
    if (_colorAssociations.empty())
    {
        for (const ColorAssociation& entry : colors)
        {
            if (const auto type = TryParseEnum<DezColorType>(entry.colorTypeName))
                _colorAssociations[*type] = entry.color;
        }
    }
    if (_challengeButtonStylesDictionary.empty())
    {
        for (const ChallengeButtonStyleAssociation& entry : challengeButtonStyles)
        {
            if (const auto style = TryParseEnum<DezButtonStyle>(entry.challengeButtonStyleName))
                _challengeButtonStylesDictionary[*style] = entry;
        }
    }
}

Color ColorPaletteAsset::GetColor(DezColorType type) const
{
    const auto found = _colorAssociations.find(type);
    return found == _colorAssociations.end() ? PaletteFallbackColor : found->second;
}

ChallengeButtonStyleAssociation ColorPaletteAsset::GetChallengeButtonStyle(DezButtonStyle style) const
{
    const auto found = _challengeButtonStylesDictionary.find(style);
    if (found == _challengeButtonStylesDictionary.end())
        return {.buttonColor = PaletteFallbackColor};
    return found->second;
}

void ColorPaletteAsset::Fields(JsonFields& field)
{
    field("colors", colors);
    field("challengeButtonStyles", challengeButtonStyles);
}

}
