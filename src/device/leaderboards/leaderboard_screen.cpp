/*
 * Builds the leaderboard page: it sorts the entries, makes a row for each and scrolls to the
 * player's. A component on the canvas shows that a screen is open, so a second request meanwhile
 * does nothing. The close button calls that same component. Scrolling comes last, because it needs
 * rows that exist and have been laid out.
 */
#include "device/leaderboards/leaderboard_screen.h"

#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "kit/kit.h"

#include <algorithm>
#include <array>

namespace Tumbletile::Device
{

namespace
{

/// Marks the screen while it is open.
class LeaderboardScreen final : public Component
{
public:
    // The component sits on the canvas, so destroying its owner takes the whole page along.
    void Close() { Owner()->Destroy(); }
};

Ui::Node BuildRow(Ui::Node list, const LeaderboardEntry& entry, std::size_t rank)
{
    constexpr std::array Medals = {"badges/medal_gold", "badges/medal_silver", "badges/medal_bronze"};
    const Tone tone = entry.isPlayer ? Tone::Go : Tone::Card;
    const Ui::Node row = Kit::Panel(list, tone).Named(entry.isPlayer ? "PlayerRow" : "RivalRow");
    // Ranks start at 1: ranks 1 to 3 take medals 0 to 2, and rank 4 is the first to show a number.
    if (rank <= Medals.size())
        Kit::Icon(row, Medals.at(rank - 1), 100);
    else
        Kit::Title(row, ToText(rank), tone, 54).Size(100);
    Kit::Avatar(row, entry.avatar, 110);
    Kit::Title(row, entry.name, tone, 52).Grow().Get<Ui::Label>()->SetAlignment(TextAlign::Left);
    Kit::Title(row, ToText(entry.score), tone, 52).Width(150).Get<Ui::Label>()->SetAlignment(TextAlign::Right);
    Kit::Icon(row, "icons/star", 72);
    return row;
}

}

void ShowLeaderboardScreen(const Kit::Text& scope, std::vector<LeaderboardEntry> entries)
{
    if (World::Find<LeaderboardScreen>())
        return;
    // Stable, so equal scores keep the order in which they came. The local service lists the
    // player first, which ranks the player above rivals with the same score.
    std::ranges::stable_sort(entries, std::greater(), &LeaderboardEntry::score);

    Ref<Ui::ScrollView> view;
    Ui::Node playerRow;
    BuildThenCreate([&] {
        const Ui::Node canvas = Kit::Canvas("LeaderboardCanvas", Kit::Layer::SystemDialogs);
        canvas->MakePersistent();
        const auto page = Kit::Page(canvas, "LeaderboardScreen", Localized("leaderboard_title", "Leaderboard"));
        page.close.Named("CloseLeaderboard");
        page.close.Get<Ui::Button>()->OnClick.Add(&*canvas.Add<LeaderboardScreen>(), &LeaderboardScreen::Close);

        const Ui::Node column =
            page.body.Column({.spacing = 16, .padding = {.left = 32, .right = 32, .top = 40}}).Fill();
        Kit::Label(column, scope).Height(70);
        const Ui::Scroller list = Kit::ScrollList(column, {}, 14);
        view = list.view;
        for (std::size_t index = 0; index < entries.size(); ++index)
        {
            const Ui::Node row = BuildRow(list.content, entries[index], index + 1);
            if (entries[index].isPlayer)
                playerRow = row;
        }
    });
    // Gives the new rows their positions, which the centring below depends on.
    Ui::Layout::Flush();
    // Stays empty when no entry is the player's, and the list is then not scrolled.
    if (playerRow)
        view->CenterOn(playerRow.Transform());
}

}
