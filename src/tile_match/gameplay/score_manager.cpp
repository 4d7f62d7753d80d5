/*
 * Counts combos and pays out points in two steps. A clearing move first advances the combo and
 * queues its points; when the place on the screen is announced, the oldest queued points are sent
 * out with it. The frame update ends the combo once too much time has passed without a clearing
 * move.
 */
#include "tile_match/gameplay/score_manager.h"

#include "engine/scene/time.h"
#include "level_hud/effects/krl_audio.h"
#include "metagame/config/game_features.h"
#include "tile_match/gameplay/mahjong_events_manager.h"

namespace Tumbletile
{

void ScoreManager::ResetWhenOpeningLevel()
{
    Reset();
    // `Reset` alone leaves the queue as it is, so points still waiting outlive the end of a combo
    // but not a new level.
    _scorePointsQueue.clear();
    _wisdomPoints = 0;
}

void ScoreManager::Reset()
{
    _timeElapsed = 0;
    _noOfCombos = NoCombo;
}

void ScoreManager::OnPlayerScoreForData(bool isCollectable)
{
    _timeElapsed = 0;
    ++_noOfCombos;
    // The count starts at -1, so the first move gives multiplier 1 and 30 points, the third gives
    // 3 and 90, and from the tenth on it stays at 10 and 300.
    const int multiplier = std::min(_noOfCombos, MaxComboNo) + 1;
    if (!isCollectable)
        _scorePointsQueue.push_back(BaseScore * static_cast<float>(multiplier));
    if (GameFeatures::WisdomFeature())
        _wisdomPoints += multiplier;
}

void ScoreManager::PlayerScored(Vector2 spawnPointsPos)
{
    if (_scorePointsQueue.empty())
        return;
    const float points = _scorePointsQueue.front();
    _scorePointsQueue.pop_front();
    MahjongEventsManager::Get()->OnPlayerScored(points, spawnPointsPos);
    // The sound gets the combo count of this moment, which may have moved on since the points were
    // queued.
    if (const auto audio = KrlAudio::Get())
        audio->PlayerScored(_noOfCombos);
}

void ScoreManager::OnCollectCollectableKeepCombo()
{
    if (_noOfCombos != 0)
        _timeElapsed = 0;
}

int ScoreManager::GetWisdomPoints() const
{
    return GameFeatures::WisdomFeature() ? _wisdomPoints : 0;
}

void ScoreManager::OnAttach()
{
    auto& events = MahjongEventsManager::Events();
    Listen(Owner(), events.onPlayerScoredFirstEvent, this, &ScoreManager::PlayerScored);
    Listen(Owner(), events.onCollectCollectableKeepCombo, this, &ScoreManager::OnCollectCollectableKeepCombo);
}

void ScoreManager::OnUpdate()
{
    if (_noOfCombos == NoCombo)
        return;
    _timeElapsed += Time::Delta();
    if (_timeElapsed >= TimeBetweenCombos)
        Reset();
}

}
