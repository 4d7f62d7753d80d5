#pragma once

#include "challenges/core/challenge_panel.h"
#include "challenges/core/challenge_show_button.h"
#include "kit/kit.h"

namespace Tumbletile
{

struct SideButtonParts
{
    /// The component goes here.
    Ui::Node root;
    Kit::ButtonParts button;
    /// The strip under the disc, for a countdown or a bar.
    Ui::Node foot;
};

/// The round button of a side column. A calm one takes its colours from the theme's palette.
SideButtonParts SideButton(Ui::Node parent, std::string name, Tone tone, const Kit::Art& icon);

/// A countdown's capsule, in the palette's colour.
Kit::PillParts ChallengeTimer(Ui::Node parent, Vector2 size);

/// The button that ends a challenge's dialog, in the palette's green style.
Kit::ButtonParts ChallengeContinueButton(Ui::Node parent, std::string name);

struct ChallengeButtonParts
{
    Ui::Node root;
    ChallengeShowButton::Parts parts;
};

/// A side button with a countdown, a badge, a lock and an offline mark. It is hidden until its column has room for it.
ChallengeButtonParts ChallengeButtonFrame(Ui::Node parent, std::string name, Tone tone, const Kit::Art& icon);

struct ProgressRowParts
{
    /// The component goes here.
    Ui::Node root;
    Ui::Node button = {};
    Ui::Node frame = {};
    /// Holds the line, and any view that takes its place.
    Ui::Node content = {};
    /// The token, the bar, and an empty square for the prize.
    Ui::Node line = {};
    Ui::Node token = {};
    Kit::BarParts bar = {};
    Ui::Node prize = {};
};

/// A button that shows the way to a prize. The usual size fits the card on the results screen.
ProgressRowParts ProgressRow(Ui::Node parent, std::string name, const Kit::Art& token, Tone barTone,
                             Vector2 size = {700, 136});

struct ChallengeDialogParts : Kit::DialogParts
{
    ChallengePanel::Parts parts;
};

/// A dialog in the challenges' colour, with the countdown under its title.
ChallengeDialogParts ChallengeDialog(Ui::Node parent, std::string name, const Kit::Text& title);

}
