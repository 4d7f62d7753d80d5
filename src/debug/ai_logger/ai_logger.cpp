/*
 * Collects coloured lines about the computer players into texts for the current trick, the
 * finished tricks of this round and the round before. Log adds to the current trick,
 * TrickHasFinished moves that into the finished ones, and RoundHasStarted moves those into the
 * last round.
 */
#include "debug/ai_logger/ai_logger.h"

#include "debug/test_device/test_device.h"
#include "foundation/logging/debug.h"
#include "foundation/utilities/ui_utilities.h"

#include <array>

namespace Tumbletile
{
namespace
{

std::string SeatName(int seat)
{
    constexpr std::array Names = {"Bottom", "Left", "Top", "Right"};
    // A seat outside 0 to 3 gives an empty name instead of an exception from at().
    return seat >= 0 && seat < std::ssize(Names) ? UiUtilities::Bold(Names.at(seat)) : "";
}

Color ColorOf(AiLogType type)
{
    switch (type)
    {
    case AiLogType::General:
        return ColorUtilities::Gray;
    case AiLogType::BidStrategy:
        return ColorUtilities::Blue;
    case AiLogType::BidCalculation:
        return ColorUtilities::Cyan;
    case AiLogType::AnalysisGood:
        return ColorUtilities::Green;
    case AiLogType::AnalysisBad:
        return ColorUtilities::Red;
    case AiLogType::AnalysisNeutral:
        return ColorUtilities::GreenDark;
    case AiLogType::MajorStrategy:
        return ColorUtilities::Magenta;
    case AiLogType::PlayStrategy:
        return ColorUtilities::Yellow;
    case AiLogType::PlayCalculation:
        // Leaves the switch for the white below, which also serves a value outside the enum.
        break;
    }
    return ColorUtilities::White;
}

}

void AiLogger::Initialize()
{
    // Elsewhere the status stays at Initializing, and Log then stops after its breadcrumb.
    SetStatus(TestDevice::Instance().IsEnabled() ? ModuleStatus::Ready : ModuleStatus::Initializing);
}

void AiLogger::Log(const std::string& log, AiLogType aiLogType, int playerId, const std::string& context)
{
    Debug::LogBreadcrumb("AI: " + log);
    const Ref<AiLogger> logger = Instance();
    if (!logger || logger->Status() != ModuleStatus::Ready)
        return;
    // A general line carries no seat: it ignores playerId and context and leaves the remembered
    // seat as it was.
    if (aiLogType == AiLogType::General)
        logger->UpdateLogString(ColorUtilities::ColoredText(log, ColorOf(aiLogType)) + "\n");
    else
        logger->AddSeatLine(log, aiLogType, playerId, context);
}

void AiLogger::AddSeatLine(const std::string& log, AiLogType aiLogType, int playerId, const std::string& context)
{
    // After a line for seat 2, one with SameSeat is again headed "Top". Before the first seat is
    // given, it is "Bottom".
    if (playerId != SameSeat)
        _lastID = playerId;
    // Context "Bid" and log "pass" for seat 1 read "Left | [Bid] pass", apart from the markup.
    const std::string text = context.empty() ? log : "[" + context + "] " + log;
    const std::string line = SeatName(_lastID) + " | " + ColorUtilities::ColoredText(text, ColorOf(aiLogType));
    Debug::Log(line);
    UpdateLogString(line + "\n");
}

void AiLogger::TrickHasFinished()
{
    // The joined text needs the current trick, so this must come before the clear. It puts that
    // trick ahead of the older ones.
    _previousTricks = CurrentRoundLogs();
    _currentTrick.clear();
}

void AiLogger::RoundHasStarted()
{
    ++_rounds;
    // The exchange also empties the finished tricks, so the new round starts without them.
    _lastRoundLogs = std::exchange(_previousTricks, {});
    _currentTrick.clear();
}

std::string AiLogger::CurrentRoundLogs() const
{
    return _currentTrick + "\n \n" + _previousTricks;
}

}
