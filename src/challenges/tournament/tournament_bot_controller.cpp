/*
 * Makes the tournament's bots and works out the standings. GenerateBotData sets a top score from
 * the target entries and the time left, gives each bot a share of it, and draws that many moments
 * of play by the weight of the hour, sorted and spaced apart. CalculateBots later counts those
 * moments up to the present for each bot's score and ranks all rows, the player's included. Its
 * early exit relies on the timelines being in order.
 */
#include "challenges/tournament/tournament_bot_controller.h"

#include "challenges/core/data_from_csv.h"
#include "challenges/core/date_handler.h"
#include "challenges/tournament/tournament_controller.h"
#include "foundation/logging/debug.h"
#include "runtime/format.h"
#include "runtime/json_record.h"
#include "runtime/random.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Tumbletile
{

void Bot::Fields(JsonFields& field)
{
    field("Timeline", Timeline);
    field("botName", botName);
    field("rank", rank);
    field("score", score);
    field("isPlayer", isPlayer);
}

namespace TournamentBots
{

namespace
{

// Each is k/214 to single precision; where one k repeats, the values differ in their last digits, which matters when
// a product lands on a whole number.
constexpr float Ratios[50] = {
    1.0f,          0.668224275f,   0.457943916f,   0.397196263f,   0.373831779f,   0.355140179f,   0.33644861f,
    0.331775695f,  0.322429895f,   0.31775701f,    0.299065411f,   0.261682242f,   0.228971958f,   0.224299073f,
    0.196261674f,  0.191588789f,   0.18224299f,    0.168224305f,   0.144859806f,   0.135514021f,   0.135514021f,
    0.121495329f,  0.116822407f,   0.116822422f,   0.116822429f,   0.112149529f,   0.102803737f,   0.0887850523f,
    0.0887850523f, 0.0841121525f,  0.0700934604f,  0.0700934604f,  0.0607476607f,  0.0560747683f,  0.0420560613f,
    0.0420560688f, 0.0373831615f,  0.0373831689f,  0.0373831801f,  0.0327102803f,  0.0327102691f,  0.0327102803f,
    0.0186915901f, 0.00934575964f, 0.00934576988f, 0.00934578013f, 0.00934579037f, 0.00467289984f, 0.0f,
    0.0f,
};

constexpr float DayProfile[24] = {554,  509,  568,  771,  952,  1230, 1343, 1578, 1720, 1892, 2215, 2226,
                                  2374, 2628, 2591, 3017, 3550, 3668, 3614, 3151, 2381, 1660, 1117, 666};

constexpr std::array<float, HOURS_OF_PLAY> Weights = [] {
    std::array<float, HOURS_OF_PLAY> weights = {};
    // The day's 24 weights repeat over the hours of play: hour 30 would take entry 6, which is
    // 1343.
    for (int hour = 0; hour < HOURS_OF_PLAY; ++hour)
        weights[hour] = DayProfile[hour % 24];
    return weights;
}();

constexpr int SecondsPerHour = 3600;

/// A moment of play in the hours from `firstHour` on, drawn by the weights of the hours.
int DrawMoment(int firstHour, int firstSecond, float total)
{
    // Walks the hours, taking off each weight until the draw falls inside one. From hour 0, a draw
    // of 1000 passes the 554 of hour 0, leaves 446 and stops in hour 1, whose weight is 509. The
    // total must be the sum from firstHour on, or the odds shift.
    float draw = Random::Range(0.0f, total);
    int hour = firstHour;
    while (hour < HOURS_OF_PLAY && draw >= Weights[hour])
    {
        draw -= Weights[hour];
        ++hour;
    }
    const int second = Random::Range(hour == firstHour ? firstSecond : 0, SecondsPerHour);
    return hour * SecondsPerHour + second;
}

/// Draws without repeating. When the list runs out it begins again, and without any names it makes some up.
class NameDraw
{
public:
    explicit NameDraw(const std::vector<std::string>& names) : _all(names), _left(names)
    {
        if (std::ssize(names) < NUM_BOTS)
            Debug::LogWarning(
                Format("The tournament has {0} names for {1} players, so some repeat", names.size(), NUM_BOTS));
    }

    std::string Next()
    {
        if (_left.empty())
            _left = _all;
        if (_left.empty())
            return Format("Player_{0:D6}", Random::Range(0, 1000000));
        const int index = Random::Range(0, static_cast<int>(_left.size()));
        std::string name = std::move(_left[index]);
        _left.erase(_left.begin() + index);
        return name;
    }

private:
    // A reference, so the list must outlive the draw; _left is a copy, whose names are moved out.
    const std::vector<std::string>& _all;
    std::vector<std::string> _left;
};

}

std::span<const float> TargetScoreDistributionRatios()
{
    return Ratios;
}

std::span<const float> PlayFrequencyWeightByHour()
{
    return Weights;
}

int CalculateStartOffsetMinutes(int userStartMinutes)
{
    return std::max(userStartMinutes - BOTS_PRE_START_OFFSET_MINUTES, 0);
}

int JoinMinutes(std::int64_t secondsSinceStart)
{
    constexpr std::int64_t Earliest = 60;
    constexpr std::int64_t Latest = 68 * 60;
    // Clamped before the narrowing, so a large value can't overflow the int: 30 seconds give 60
    // minutes, 9000 give 150, and a week gives 4080.
    return static_cast<int>(std::clamp<std::int64_t>(secondsSinceStart / 60, Earliest, Latest));
}

int TargetEntries(int levelIndex, std::int64_t dailySessions)
{
    // Whole division, and 0 when there are no sessions: level 50 over 8 sessions gives 6 and so 12
    // entries, level 5 gives 0 and so 1.
    const std::int64_t quotient = dailySessions > 0 ? levelIndex / dailySessions : 0;
    return std::max(1, static_cast<int>(2.0f * static_cast<float>(quotient)));
}

void SpaceTimeline(std::vector<int>& timeline, int fromSecond)
{
    // Needs a sorted list. Each entry is checked against the one before as already moved, so three
    // at the same late second end up zero, one and two gaps after it. Entries up to fromSecond
    // stay.
    for (std::size_t index = 1; index < timeline.size(); ++index)
    {
        const int earliest = timeline[index - 1] + MIN_TIME_BETWEEN_LEVEL_COMPLETE_SECONDS;
        if (timeline[index] > fromSecond && timeline[index] < earliest)
            timeline[index] = earliest;
    }
}

std::vector<Bot> GenerateBotData(int targetEntries, int minutes, const DateHandler& window,
                                 const std::vector<std::string>& names)
{
    const float durMinutes = static_cast<float>(window.durationHours * 60);
    const int days = window.durationHours / 24;
    const int start = CalculateStartOffsetMinutes(minutes);
    const int firstHour = start / 60;
    const int firstSecond = (start % 60) * 60;

    // In single precision and in this order, as the top score depends on it.
    float pace = Random::Range(1.9f, 2.3f);
    pace = pace * static_cast<float>(targetEntries);
    pace = pace * static_cast<float>(days);
    // Scales by the part of the window still left: a draw of 2.0 with 12 entries over 3 days makes
    // 72, and a start halfway through leaves 36.
    pace = pace * (durMinutes - static_cast<float>(start));
    pace = pace / durMinutes;
    const int top = std::max(static_cast<int>(std::nearbyint(pace)), MINIMUM_TOP_BOT_SCORE) + Random::Range(-5, 5);

    const float total = std::accumulate(Weights.begin() + std::min(firstHour, HOURS_OF_PLAY), Weights.end(), 0.0f);
    NameDraw draw(names);
    std::vector<Bot> bots;
    bots.reserve(NUM_BOTS);
    for (int index = 0; index < NUM_BOTS; ++index)
    {
        Bot bot = {.botName = draw.Next()};
        // Cut down to a whole number: with a top of 40, the second bot gets 26 from 26.7 and the
        // last two ratios give none. Ratios must hold at least NUM_BOTS entries.
        const int entries = static_cast<int>(Ratios[index] * static_cast<float>(top));
        for (int entry = 0; entry < entries; ++entry)
            bot.Timeline.push_back(DrawMoment(firstHour, firstSecond, total));
        std::ranges::sort(bot.Timeline);
        SpaceTimeline(bot.Timeline, start * 60);
        bots.push_back(std::move(bot));
    }
    return bots;
}

std::vector<int> CalculateBots(std::vector<Bot>& bots, std::int64_t now, std::int64_t userStartOffsetSeconds)
{
    // An hour before the player joined, and 0 for a join within the first hour: 9000 seconds are
    // 150 minutes, which gives 5400.
    const std::int64_t from = std::max<std::int64_t>(userStartOffsetSeconds / 60, 60) * 60 - SecondsPerHour;
    for (Bot& bot : bots)
    {
        if (bot.isPlayer)
            continue;
        bot.score = 1;
        for (const int moment : bot.Timeline)
        {
            if (moment > now)
                break;
            bot.score += moment >= from ? 1 : 0;
        }
    }

    std::vector<int> order(bots.size());
    // Filled backwards, so that the stable sort puts the later row first on a tie: for scores 5,
    // 7, 5 the order starts as 2, 1, 0 and ends as 1, 2, 0.
    std::iota(order.rbegin(), order.rend(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](int index) { return bots[index].score; });
    for (int rank = 0; rank < std::ssize(order); ++rank)
        bots[order[rank]].rank = rank;
    return order;
}

}

std::vector<Bot> TournamentBotController::GenerateBotData(int targetEntries,
                                                          int timeTournamentTookToStartInMinutes) const
{
    const DateHandler window = _tournamentController->FindCurrentDateHandler();
    // Without rows the list is empty and the names are made up. That temporary vector lives until
    // the call returns, which is as long as NameDraw refers to it.
    const auto& rows = _ui.tournamentCsvReader->dataList;
    return TournamentBots::GenerateBotData(targetEntries, timeTournamentTookToStartInMinutes, window,
                                           rows.empty() ? std::vector<std::string>() : rows.front().columns);
}

}
