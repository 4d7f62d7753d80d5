/*
 * Reads and writes a renovate theme as JSON, and looks up its entries by step type. Step types
 * count from 1: the looks and the spots keep type k at entry k − 1, while the room changes keep it
 * at entry k, since entry 0 is the room as found. Checks that compare members run after those
 * members have been read, and a theme whose lists or object names do not agree throws
 * JsonException.
 */
#include "events/renovate/renovate_event_content.h"

#include "foundation/logging/debug.h"
#include "runtime/format.h"
#include "runtime/json_record.h"
#include "runtime/strings.h"

#include <algorithm>
#include <set>

namespace Tumbletile
{

namespace
{

/// Sounds as [{"delay": 0.2, "soundEnum": 4}].
struct SoundList
{
    static Json Write(const std::vector<RenovateSound>& sounds)
    {
        Json list = Json::Array();
        for (const RenovateSound& sound : sounds)
            list.Add(Json::Object({{"delay", sound.delay}, {"soundEnum", static_cast<int>(sound.soundEnum)}}));
        return list;
    }

    // An entry without a delay gets 0, so a sound can be given by its soundEnum alone.
    static std::vector<RenovateSound> Read(const Json& json)
    {
        std::vector<RenovateSound> sounds;
        for (const Json& item : json.Items())
        {
            const int kind = item.At("soundEnum").AsInt();
            // The number is checked before the cast, since a cast alone would let other integers
            // through as sounds. Sparkle has to stay the last enumerator: one added after it would
            // be refused here.
            if (kind < 0 || kind > static_cast<int>(RenovateSoundEnum::Sparkle))
                throw JsonException("there is no such sound", "soundEnum");
            const Json* delay = item.Find("delay");
            sounds.push_back(
                {.delay = delay ? delay->AsFloat() : 0, .soundEnum = static_cast<RenovateSoundEnum>(kind)});
        }
        return sounds;
    }
};

}

void RenovateStep::Fields(JsonFields& field)
{
    field.Required("icon", icon);
    field.Required("callToActionLocalised", callToActionLocalised);
    field.Required("localizedFallbackValue", localizedFallbackValue);
}

// Type 1 gives entry 0, while type 0 gives index −1 and so null. With three steps, type 4 gives
// index 3 and null as well. The pointer goes into the list, so it holds only while the list stays
// unchanged.
const RenovateStep* RenovateEventConfiguration::GetStep(int stepIndex) const
{
    const int index = stepIndex - 1;
    if (index < 0 || index >= static_cast<int>(steps.size()))
    {
        Debug::LogError(Format("Step {0} not found", index));
        return nullptr;
    }
    return &steps[static_cast<std::size_t>(index)];
}

void RenovateEventConfiguration::Fields(JsonFields& field)
{
    field.Required("mainIcon", mainIcon);
    field.Required("activatorImage", activatorImage);
    field.Required("tutorialImage", tutorialImage);
    field.Required("uiGroupIcon", uiGroupIcon);
    field.Required("steps", steps);
    // Set from the order of the list and counted from 0, so the look of step type 1 has stepIndex
    // 0.
    for (std::size_t index = 0; index < steps.size(); ++index)
        steps[index].stepIndex = static_cast<int>(index);
}

// The distances are signed and added: with the defaults, a spot at (100, 50) with BottomRight puts
// the bubble at (140, −100). Top and Bottom keep the spot's x.
std::pair<float, float> RenovateStepButtonHolder::GetPlayMorePopupPosition() const
{
    switch (whereToPlacePopup)
    {
    case PlayPopupPlacement::TopLeft:
        return {x + leftDistance, y + topDistance};
    case PlayPopupPlacement::TopRight:
        return {x + rightDistance, y + topDistance};
    case PlayPopupPlacement::BottomLeft:
        return {x + leftDistance, y + botDistance};
    case PlayPopupPlacement::BottomRight:
        return {x + rightDistance, y + botDistance};
    case PlayPopupPlacement::Top:
        return {x, y + topDistance};
    case PlayPopupPlacement::Bottom:
        return {x, y + botDistance};
    }
    return {x, y};
}

void RenovateStepButtonHolder::Fields(JsonFields& field)
{
    field.Required("x", x);
    field.Required("y", y);
    field("whereToPlacePopup", whereToPlacePopup);
    field("topDistance", topDistance);
    field("botDistance", botDistance);
    field("leftDistance", leftDistance);
    field("rightDistance", rightDistance);
}

void RenovationObjectDescription::Fields(JsonFields& field)
{
    field.Required("name", name);
    field("kind", kind);
    field.Required("art", art);
    field.Required("x", x);
    field.Required("y", y);
    field.Required("width", width);
    field.Required("height", height);
}

void RenovationStepSubstep::Fields(JsonFields& field)
{
    field("animationCategory", animationCategory);
    field.Required("renovationObject", renovationObject);
    field("delay", delay);
    field("soundsToPlay", soundsToPlay, SoundList());
    field("finalStateOnShow", finalStateOnShow);
    field("finalStateOnHide", finalStateOnHide);
}

void RenovationStepDescription::Fields(JsonFields& field)
{
    field.Required("stepId", stepId);
    field("animationDuration", animationDuration);
    field("renovationSubsteps", renovationSubsteps);
}

void RenovateRoomDescription::Fields(JsonFields& field)
{
    field.Required("background", background);
    field("width", width);
    field("height", height);
    field.Required("objects", objects);
    field.Required("stepLocations", stepLocations);
    field.Required("stepAnimationObjects", stepAnimationObjects);
    field("tutorialLocalizationKey", tutorialLocalizationKey);
    field("tutorialFallback", tutorialFallback);
    field("tutorialBannerY", tutorialBannerY);
    field("shakeWaitMinRange", shakeWaitMinRange);
    field("shakeWaitMaxRange", shakeWaitMaxRange);
    field("shakeButtonWaitAnimation", shakeButtonWaitAnimation);
    field("showDuration", showDuration);
    if (!field.IsReading())
        return;
    std::set<std::string, std::less<>> names;
    for (const RenovationObjectDescription& object : objects)
    {
        // Substeps refer to objects by name, so one name has to mean one object.
        if (!names.insert(object.name).second)
            throw JsonException("\"" + object.name + "\" is there twice", "objects");
    }
    for (std::size_t index = 0; index < stepAnimationObjects.size(); ++index)
    {
        const RenovationStepDescription& step = stepAnimationObjects[index];
        // The room's changes are picked by position, with the step type as the index, so ids and
        // order have to agree.
        if (step.stepId != static_cast<int>(index))
            throw JsonException(Format("entry {0} has to be step {0}", index), "stepAnimationObjects");
        for (const RenovationStepSubstep& substep : step.renovationSubsteps)
        {
            if (!names.contains(substep.renovationObject))
                throw JsonException("there is no object \"" + substep.renovationObject + "\"",
                                    Format("stepAnimationObjects[{0}]", index));
        }
    }
    // Three spots need four entries: 0 for the room as found and 1 to 3 for the steps.
    if (stepAnimationObjects.size() != stepLocations.size() + 1)
        throw JsonException("there has to be one more than there are spots: the room as it is found",
                            "stepAnimationObjects");
}

// The first byte decides between emoji and atlas. The cast matters where char is signed: such a
// byte would be negative there and fail the comparison. An empty name is caught before front() is
// called and takes the atlas path.
Sprite RenovateEventContent::Picture(const std::string& picture) const
{
    // Tools go on tiles, whose pictures come from the emoji font.
    if (!picture.empty() && static_cast<unsigned char>(picture.front()) >= 0x80)
        return Sprite::Emoji(picture);
    return Sprite::Load(atlasOfEvent + "/" + picture);
}

std::string RenovateEventContent::EventTitleKey() const
{
    return Strings::ToLower(name);
}

Sprite RenovateEventContent::GetSprite(int stepIndex) const
{
    const RenovateStep* step = eventConfiguration.GetStep(stepIndex);
    if (!step)
        throw InvalidOperationException(Format("Renovate theme {0} has no step {1}", name, stepIndex));
    return Picture(step->icon);
}

void RenovateEventContent::Fields(JsonFields& field)
{
    field.Required("name", name);
    field.Required("atlasOfEvent", atlasOfEvent);
    field.Required("templateViewOfEvent", templateViewOfEvent);
    field.Required("eventConfiguration", eventConfiguration);
    // With the room's own count this ties three lists together: three steps need three spots and
    // four room changes.
    if (field.IsReading() && eventConfiguration.steps.size() != templateViewOfEvent.stepLocations.size())
        throw JsonException("every step needs a spot in the room", "eventConfiguration.steps");
}

}
