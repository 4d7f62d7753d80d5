#pragma once

#include "engine/render/sprite.h"
#include "ui_toolkit/audio/renovate_sound.h"

#include <string>
#include <vector>

namespace Tumbletile
{

class JsonFields;

/// The look of one renovation step: the picture of its tool and its call to action.
struct RenovateStep
{
    /// Its place in the list.
    int stepIndex = 0;
    std::string icon;
    std::string callToActionLocalised;
    std::string localizedFallbackValue;

    void Fields(JsonFields& field);
};

/// A theme's pictures and its steps; entry k − 1 is step type k. Pictures are names in the theme's atlas.
struct RenovateEventConfiguration
{
    std::string mainIcon;
    std::string activatorImage;
    std::string tutorialImage;
    std::string uiGroupIcon;
    std::vector<RenovateStep> steps;

    /// Null, and logged, when the list has no entry for the type.
    const RenovateStep* GetStep(int stepIndex) const;
    void Fields(JsonFields& field);
};

enum class PlayPopupPlacement
{
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Top,
    Bottom,
};

/// The spot of a step button in the room, in room units from its centre, and where the play-more bubble goes.
struct RenovateStepButtonHolder
{
    float x = 0;
    float y = 0;
    PlayPopupPlacement whereToPlacePopup = PlayPopupPlacement::Top;
    float topDistance = 120;
    float botDistance = -150;
    float leftDistance = -40;
    float rightDistance = 40;

    /// The bubble's place in the same units.
    std::pair<float, float> GetPlayMorePopupPosition() const;
    void Fields(JsonFields& field);
};

/// A picture of the room that renovation steps bring, take away or clean.
struct RenovationObjectDescription
{
    enum class Kind
    {
        /// Comes with a pop and sparkles, goes with a puff.
        Image,
        /// Dirt over the room: "Animate" wipes it away.
        Clean,
    };

    std::string name;
    Kind kind = Kind::Image;
    /// In the theme's atlas.
    std::string art;
    /// Its centre and size in room units, from the room's centre.
    float x = 0;
    float y = 0;
    float width = 100;
    float height = 100;

    void Fields(JsonFields& field);
};

enum class SubStepAnimationCategory
{
    Show,
    ShowWithAnimation,
    Hide,
    HideWithAnimation,
};

enum class SubStepFinalState
{
    Show,
    Hide,
};

/// One thing that a step does to the room.
struct RenovationStepSubstep
{
    SubStepAnimationCategory animationCategory = SubStepAnimationCategory::ShowWithAnimation;
    /// The name of a room object.
    std::string renovationObject;
    /// After the entry before.
    float delay = 0;
    std::vector<RenovateSound> soundsToPlay;
    SubStepFinalState finalStateOnShow = SubStepFinalState::Show;
    SubStepFinalState finalStateOnHide = SubStepFinalState::Hide;

    void Fields(JsonFields& field);
};

/// Everything that changes in the room when one step is done; step 0 is the room as the player finds it.
struct RenovationStepDescription
{
    int stepId = 0;
    float animationDuration = 1;
    std::vector<RenovationStepSubstep> renovationSubsteps;

    void Fields(JsonFields& field);
};

/// A theme's room: its background, its objects from back to front, the spots of its steps and their changes.
struct RenovateRoomDescription
{
    std::string background;
    float width = 1000;
    float height = 1000;
    std::vector<RenovationObjectDescription> objects;
    /// Entry k − 1 belongs to step type k.
    std::vector<RenovateStepButtonHolder> stepLocations;
    /// Entry k belongs to step type k.
    std::vector<RenovationStepDescription> stepAnimationObjects;
    std::string tutorialLocalizationKey = "dez_tutorial_renovate_cafe";
    std::string tutorialFallback;
    /// The tutorial banner's height in room units.
    float tutorialBannerY = 0;
    float shakeWaitMinRange = 7;
    float shakeWaitMaxRange = 10;
    float shakeButtonWaitAnimation = 0.85f;
    float showDuration = 2.5f;

    void Fields(JsonFields& field);
};

/// A theme of the renovate event, loaded when a period with it begins: its pictures, its room and its steps.
struct RenovateEventContent
{
    std::string name;
    /// The folder of its pictures under the art.
    std::string atlasOfEvent;
    RenovateRoomDescription templateViewOfEvent;
    RenovateEventConfiguration eventConfiguration;

    Sprite Picture(const std::string& name) const;
    Sprite EventIcon() const { return Picture(eventConfiguration.mainIcon); }
    Sprite EventActivatorImage() const { return Picture(eventConfiguration.activatorImage); }
    Sprite EventTutorialImage() const { return Picture(eventConfiguration.tutorialImage); }
    /// The name in lower case.
    std::string EventTitleKey() const;
    /// The tool of a step type. Throws when the list has no entry for it.
    Sprite GetSprite(int stepIndex) const;

    /// Checks that every step has its spot, its change of the room and its objects.
    void Fields(JsonFields& field);
};

}
