/*
 * Fills one leaderboard row with a name, a rank, a score and a gift. ApplyData can be called
 * repeatedly on the same row, so it sets each part afresh and first brings back content that was
 * moved elsewhere.
 */
#include "challenges/tournament/tournament_leaderboard_entry.h"

#include "challenges/tournament/tournament_tooltip.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/leaderboards/dez_leader_board_controller.h"
#include "runtime/format.h"
#include "runtime/strings.h"

namespace Tumbletile
{

namespace
{

constexpr int PlacesWithBadges = 3;

}

void TournamentLeaderboardEntry::ApplyData(int rank, const std::string& player, int tokens,
                                           const Ref<TournamentTooltip>& tooltip,
                                           const TooltipDescriptions& description, bool isPlayer,
                                           std::function<void()> onEntryClicked)
{
    TakeBackContent();
    // Handlers add up, so without this a reused row would also run the callbacks of its earlier
    // entries.
    _ui.nameButton->OnClick.Clear();
    _ui.nameButton->SetInteractable(static_cast<bool>(onEntryClicked));
    if (onEntryClicked)
        _ui.nameButton->OnClick.Add(this, std::move(onEntryClicked));

    _isPlayer = isPlayer;
    _ui.gradient->SetSprite(isPlayer ? _ui.player : _ui.nonPlayer);
    ChangeName(player);

    const bool onPodium = rank >= 1 && rank <= PlacesWithBadges;
    _ui.top3->SetActive(onPodium);
    _ui.universalRank->SetActive(!onPodium);
    // Ranks count from 1 and the badges from 0. Rank 2 lights only index 1, and rank 7 lights
    // none.
    for (int place = 1; place <= PlacesWithBadges; ++place)
        _ui.top3Ranks[place - 1]->SetActive(place == rank);

    _ui.universalRankText->SetText(ToText(rank));
    _ui.tokensHeld->SetText(ToText(tokens));

    const bool hasGift = rank >= 1 && rank <= GIFTED_RANKS;
    _ui.gift->Owner()->SetActive(hasGift);
    _ui.gift->SetDescription(tooltip, description);
    // Ranks 1 to 3 take sprites 0 to 2, and the rest share sprite 3, so the list needs at least
    // four.
    _ui.giftImage->SetSprite(_ui.giftSprites.at(onPodium ? rank - 1 : PlacesWithBadges));
}

std::string TournamentLeaderboardEntry::TruncateName(const std::string& player)
{
    // An empty name stands for the local player, whose name comes from the platform's leaderboard
    // when there is one.
    if (player.empty())
    {
        const auto leaderboard = DEZLeaderBoardController::Get();
        return leaderboard ? leaderboard->GetPlayerName() : player;
    }
    // Characters, not bytes, so that no letter is cut in half.
    const std::u32string characters = Strings::ToUtf32(player);
    if (std::ssize(characters) <= MAX_CHARACTERS_FOR_NAME)
        return player;
    return Strings::ToUtf8(std::u32string_view(characters).substr(0, KEPT_CHARACTERS)) + "...";
}

void TournamentLeaderboardEntry::ChangeName(const std::string& value)
{
    _ui.playerName->SetText(TruncateName(value));
}

void TournamentLeaderboardEntry::TakeBackContent() const
{
    if (_ui.mainContent->Parent() != Owner())
        _ui.mainContent->SetParent(Owner(), Keep::LocalPose);
    // The position is reset even if the parent was right, which undoes any shift within the row.
    _ui.mainContent->SetLocalPosition({});
}

}
