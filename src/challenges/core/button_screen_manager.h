#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "scenes/interfaces/results_appear_animation.h"

#include <vector>

namespace Tumbletile
{

class APlayButton;
class ChallengeShowButton;

namespace Ui
{
class RectTransform;
}

/// Fills the two columns of challenge buttons on the home or the results screen, in order of priority, until they
/// would reach the play button.
class ButtonScreenManager final : public Component, public IResultsAppearAnimation
{
public:
    using Buttons = std::vector<Ref<ChallengeShowButton>>;

    struct Wiring
    {
        /// Holds the weekly banner, the play button and the progress indicator.
        Ref<Ui::RectTransform> weeklyParent;
        /// Columns that grow with their active children.
        Ref<Ui::RectTransform> leftSide;
        Ref<Ui::RectTransform> rightSide;
    };

    explicit ButtonScreenManager(Wiring wiring);

    void Initialize(Ref<APlayButton> aPlayButton);

    /// Takes a placement of either screen. Only `Left` and `Right` enter a column.
    template <class Placement>
    void PopulateRightAndLeftSide(Ref<ChallengeShowButton> button, Placement placement)
    {
        if (placement == Placement::Left || placement == Placement::Right)
            (placement == Placement::Left ? _left : _right).buttons.push_back(std::move(button));
    }

    /// Fills the button's column anew. Throws for a button that is in neither.
    void TryToEnableDisabled(const Ref<ChallengeShowButton>& homeButton);
    void RefreshSideViews();

    /// All challenges have added their buttons.
    bool IsReady() const { return _isReady; }
    void SetIsReady() { _isReady = true; }

    const Ref<Ui::RectTransform>& WeeklyParent() const { return _weeklyParent; }
    const Ref<Ui::RectTransform>& LeftSide() const { return _left.column; }
    const Ref<Ui::RectTransform>& RightSide() const { return _right.column; }
    const Ref<APlayButton>& PlayButton() const { return _playButton; }
    const Buttons& GetLeftSideButtons() const { return _left.buttons; }
    const Buttons& GetRightSideButtons() const { return _right.buttons; }

    /// Fills the columns again when the screen under them has changed its height, as when a medium rectangle lifts
    /// its lower edge or the window is resized.
    void OnLateUpdate() override;

    int AppearPriority() const override { return -1; }
    int MillisecondsDelayAfterAppear() const override { return 0; }
    void SetupBeforeResultsAppear() override;
    Task<> ResultsAppearAnimation() override;

private:
    struct Side
    {
        Ref<Ui::RectTransform> column;
        /// In order of arrival.
        Buttons buttons = {};
        Vector2 screenPosition = {};
        Vector2 offScreenPosition = {};
    };

    void EnableSortedButtons(const Side& side);
    /// From the columns' top down to the middle of the play button, in pixels.
    float Room() const;
    bool CheckIfSideOverlapsButton(const Side& side) const;

    Ref<Ui::RectTransform> _weeklyParent;
    Side _left;
    Side _right;
    Ref<APlayButton> _playButton;
    bool _isReady = false;
    /// `Room()` when they were last filled.
    float _filledRoom = -1;
};

}
