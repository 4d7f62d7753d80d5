#pragma once

namespace Tumbletile
{

/// Limits the videos that pay for power-ups in one level attempt.
class PowerUpsRewardedVideoBehaviour
{
public:
    static constexpr int MaxRewardedVideosPerAttempt = 100;

    void IncrementRewardedVideosWatched() { ++_currentRewardedVideosWatched; }
    void ResetRewardedVideosWatched() { _currentRewardedVideosWatched = 0; }
    bool HaveNotReachedRewardedVideoLimit() const
    {
        return _currentRewardedVideosWatched < MaxRewardedVideosPerAttempt;
    }

private:
    int _currentRewardedVideosWatched = 0;
};

}
