#pragma once

#include "challenges/core/mini_game_reward_calculator.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <array>
#include <functional>

namespace Tumbletile
{

class TournamentGiftButton;
class TournamentTooltip;

namespace Ui
{
class Button;
class Image;
class Label;
}

/// One row of the tournament's leaderboard, taken from a pool. Its content can be lifted out of it by the sticky row.
class TournamentLeaderboardEntry final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Button> nameButton;
        Ref<SceneObject> top3;
        /// The badges of places 1, 2 and 3.
        std::array<Ref<SceneObject>, 3> top3Ranks;
        Ref<SceneObject> universalRank;
        Ref<Ui::Label> universalRankText;
        Ref<Ui::Label> playerName;
        Ref<Ui::Label> tokensHeld;
        Ref<TournamentGiftButton> gift;
        Ref<SceneObject> mainContent;
        Ref<Ui::Image> giftImage;
        /// For places 1, 2 and 3, and for the rest of the first ten.
        std::array<Sprite, 4> giftSprites;
        /// The row's face, a gradient in the two colours of the player or of the others.
        Ref<Ui::Image> gradient;
        Sprite nonPlayer;
        Sprite player;
    };

    static constexpr int MAX_CHARACTERS_FOR_NAME = 15;
    /// How much of a long name stays, before the ellipsis.
    static constexpr int KEPT_CHARACTERS = 12;
    static constexpr int GIFTED_RANKS = 10;

    explicit TournamentLeaderboardEntry(Wiring wiring) : _ui(std::move(wiring)) {}

    /// `rank` counts from 1. The click action, which may be empty, is the name's.
    void ApplyData(int rank, const std::string& player, int tokens, const Ref<TournamentTooltip>& tooltip,
                   const TooltipDescriptions& description, bool isPlayer, std::function<void()> onEntryClicked);

    /// A name of 16 characters or more becomes its first 12 and "..."; an empty one becomes the player's.
    static std::string TruncateName(const std::string& player);
    void ChangeName(const std::string& value);

    const Ref<SceneObject>& MainContent() const { return _ui.mainContent; }
    /// Puts the content back where it belongs, as the sticky row lifts it out.
    void TakeBackContent() const;
    bool IsPlayer() const { return _isPlayer; }

private:
    Wiring _ui;
    bool _isPlayer = false;
};

}
