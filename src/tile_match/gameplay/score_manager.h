#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <deque>

namespace Tumbletile
{

/// Turns the clearing moves of a level into combos, points and wisdom points.
class ScoreManager : public Component
{
public:
    static constexpr float BaseScore = 30;
    static constexpr int MaxComboNo = 9;
    /// In seconds.
    static constexpr float TimeBetweenCombos = 4;

    void ResetWhenOpeningLevel();
    /// Ends the combo.
    void Reset();

    /// Counts a clearing move. A collectable advances the combo too, but it has no popup to wait for.
    void OnPlayerScoreForData(bool isCollectable = false);

    /// Shows the oldest waiting points where a triple was cleared. It hears `onPlayerScoredFirstEvent` by itself.
    void PlayerScored(Vector2 spawnPointsPos);
    /// It hears `onCollectCollectableKeepCombo` by itself.
    void OnCollectCollectableKeepCombo();

    int GetWisdomPoints() const;

    void OnAttach() override;
    void OnUpdate() override;

private:
    static constexpr int NoCombo = -1;

    float _timeElapsed = 0;
    int _noOfCombos = NoCombo;
    std::deque<float> _scorePointsQueue;
    int _wisdomPoints = 0;
};

}
