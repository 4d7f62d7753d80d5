/*
 * Shows one round's log at a time, with a button that switches between the current round and the
 * last. Each enable and each switch builds the button and the text anew, and the mail takes
 * whichever round is on show.
 */
#include "debug/ai_logger/ai_logger_debug_page.h"

#include "debug/ai_logger/ai_logger.h"
#include "debug/build_options.h"
#include "engine/text/rich_text.h"
#include "platform/native/native.h"

namespace Tumbletile
{
namespace
{

constexpr const char* LAST_ROUND_TEXT = "See Previous Round";
constexpr const char* CURRENT_ROUND_TEXT = "See Current Round";

/// The page can be opened before the service library has made its modules.
const AiLogger& Logger()
{
    return *AiLogger::CreateInstance();
}

}

void AiLoggerDebugPage::OnCreate()
{
    AddButton("Send email with the logs", [this] { SaveLogs(); }, "SaveLogs");
}

void AiLoggerDebugPage::UpdateLogView()
{
    RemoveItem(_logControl);
    RemoveItem(_toggleRoundButton);
    _toggleRoundButton =
        AddButton(_onCurrentRound ? LAST_ROUND_TEXT : CURRENT_ROUND_TEXT, [this] { ToggleRound(); }, "ToggleRound");
    // While round 5 is played, the title says "Round 5" for the current log and "Round 4" for the
    // previous one.
    _logControl = AddLongText(Format("Round {0}", Logger().Rounds() - (_onCurrentRound ? 0 : 1)), ShownLogs());
}

void AiLoggerDebugPage::ToggleRound()
{
    _onCurrentRound = !_onCurrentRound;
    UpdateLogView();
}

void AiLoggerDebugPage::SaveLogs() const
{
    // The logs hold rich text, so the mail gets only the plain part, without the colour and bold
    // tags.
    Native::OpenNativeEmailComposer(BuildOptions::TesterAddress, "Logs", RichText::Parse(ShownLogs()).plain);
}

std::string AiLoggerDebugPage::ShownLogs() const
{
    return _onCurrentRound ? Logger().CurrentRoundLogs() : Logger().LastRoundLogs();
}

}
