#pragma once

#include "app_core/modules/module.h"

namespace Tumbletile
{

enum class AiLogType
{
    General,
    BidStrategy,
    BidCalculation,
    AnalysisGood,
    AnalysisBad,
    AnalysisNeutral,
    MajorStrategy,
    PlayStrategy,
    PlayCalculation,
};

/// The service library's log for the computer players of a trick-taking game with four seats; this game writes nothing
/// to it. It only becomes ready on a test device. All texts are rich text.
class AiLogger final : public Module<AiLogger>
{
public:
    /// Stands for the seat of the last line that had one.
    static constexpr int SameSeat = -1;

    void Initialize();
    /// Or the start-up would declare it ready on every device.
    bool UseInternalStatus() const override { return true; }

    /// Always leaves a breadcrumb, and keeps the line only while the module is ready.
    static void Log(const std::string& log, AiLogType aiLogType = AiLogType::General, int playerId = SameSeat,
                    const std::string& context = {});

    void UpdateLogString(const std::string& logToAdd) { _currentTrick += logToAdd; }
    void TrickHasFinished();
    /// Drops the lines of an unfinished trick.
    void RoundHasStarted();

    int Rounds() const { return _rounds; }
    const std::string& CurrentTrick() const { return _currentTrick; }
    /// The newest trick comes first in each of these.
    const std::string& PreviousTricks() const { return _previousTricks; }
    std::string CurrentRoundLogs() const;
    const std::string& LastRoundLogs() const { return _lastRoundLogs; }

private:
    void AddSeatLine(const std::string& log, AiLogType aiLogType, int playerId, const std::string& context);

    std::string _currentTrick;
    std::string _previousTricks;
    std::string _lastRoundLogs;
    int _lastID = 0;
    int _rounds = 0;
};

}
