/*
 * Plays a recorded list of tile ids on the game's board by sending each tile a pointer press.
 * Creation publishes the values in the replay's name, the start waits for the board, and then the
 * tiles and the plays are collected and tapped one by one.
 */
#include "tools/tester/tester_validator.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "engine/ui/pointer_events.h"
#include "foundation/logging/debug.h"
#include "runtime/parse.h"
#include "runtime/strings.h"
#include "tile_match/board/layered/tile_view.h"

namespace Tumbletile::Tester
{

namespace
{

// " 7 " gives 7, and text that is no number gives 0.
int NumberIn(std::string_view text)
{
    return TryParse<int>(Strings::Trim(text)).value_or(0);
}

}

// One set of values is shared by all validators; a later one with a replay overwrites it.
ValidatorValues& TesterValidator::Published()
{
    static ValidatorValues values;
    return values;
}

void TesterValidator::OnCreate()
{
    if (!_wiring.useTestedPlay || !_wiring.TestedPlays)
        return;
    Published() = ReadReplayName(_wiring.TestedPlays->name);
}

// "11,345,6" gives hash "11", seed 344 and 6 kinds. Parts after the third are ignored.
ValidatorValues TesterValidator::ReadReplayName(std::string_view name)
{
    const auto parts = Strings::Split(name, ',');
    if (parts.size() < 3)
        throw FormatException(Format("A replay is named by level, seed and kinds, not '{0}'.", name));
    // The seed before the recorded one, as the game's set-up expects.
    return {.readingFromValidator = true,
            .seed = NumberIn(parts[1]) - 1,
            .uniqueTiles = NumberIn(parts[2]),
            .hash = parts[0]};
}

void TesterValidator::OnStart()
{
    if (_wiring.useTestedPlay && Published().readingFromValidator)
        StartRoutine(StartAfterDelay());
    else
        Owner()->SetActive(false);
}

Task<> TesterValidator::StartAfterDelay()
{
    co_await Delay(_wiring.timeToStart);
    SolveLevelAutomatically();
}

void TesterValidator::SolveLevelAutomatically()
{
    // Collected only after the delay, because the replay opens its level after creating this
    // validator.
    PrepareListOfTiles();
    PrepareListOfPlays();
    StartRoutine(MakePlayAutomatically());
}

void TesterValidator::PrepareListOfTiles()
{
    for (const auto& tile : _wiring.Board->GetAllInChildren<MahjongCommon::TileView>())
        tiles.TryAdd(tile->UniqueId(), tile);
}

void TesterValidator::PrepareListOfPlays()
{
    if (!_wiring.TestedPlays)
        return;
    for (const std::string& line : Strings::Split(_wiring.TestedPlays->text, '\n'))
    {
        // The file ends with a line end, so the split leaves an empty last piece, which would
        // otherwise count as tile 0.
        if (!line.empty())
            playOrder.push_back(NumberIn(line));
    }
}

Task<> TesterValidator::MakePlayAutomatically()
{
    for (const int id : playOrder)
    {
        Debug::Log(Format("Validator Play: {0}", id));
        const auto* tile = tiles.Find(id);
        if (tile == nullptr)
            throw KeyNotFoundException(Format("The board has no tile {0} to play.", id));
        (*tile)->OnPointerDown(Ui::PointerEvent());
        co_await Delay(_wiring.timeBetweenPlays);
    }
    // Set after the pause that follows the last tap, so the board has had that time to react.
    _done = true;
}

}
