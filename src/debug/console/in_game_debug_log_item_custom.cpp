/*
 * Fills one row of the console from a log entry and handles its buttons. SetContent can be called
 * again on the same row, as happens when its trace is folded or unfolded. The row keeps a copy of
 * its entry for copying and mailing, while the console holds the list of suppressed texts and is
 * asked for it each time.
 */
#include "debug/console/in_game_debug_log_item_custom.h"

#include "debug/build_options.h"
#include "debug/console/in_game_debug_log_manager_custom.h"
#include "engine/host/application.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/native/native.h"
#include "runtime/format.h"

namespace Tumbletile
{
namespace
{

// Indexed by the numeric value of LogLevel, so the order here must be that of the enum.
constexpr std::array LevelNames = {"Log", "Warning", "Assert", "Error", "Exception"};

Color ColorOf(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Info:
        return Color::Hex(0xE9EDF7);
    case LogLevel::Warning:
        return Color::Hex(0xFFD34D);
    // Assertions, errors and exceptions share one colour; the level's name in the header tells
    // them apart.
    default:
        return Color::Hex(0xFF7A6E);
    }
}

std::string TrimmedEnd(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

}

void InGameDebugLogItemCustom::OnCreate()
{
    debugLogManager = InGameDebugLogManagerCustom::Instance();
    _ui.mailButton->OnClick.Add(this, &InGameDebugLogItemCustom::EmailTo);
    _ui.expandButton->OnClick.Add(this, [this] {
        if (onExpandToggled)
            onExpandToggled(_entryIndex);
    });
}

void InGameDebugLogItemCustom::SetContent(const DebugLogEntry& entry, DateTime timestamp, std::size_t entryIndex,
                                          bool isExpanded)
{
    // A copy, so the mail button does not depend on the console still keeping the entry.
    _entry = entry;
    _entryIndex = entryIndex;
    _ui.header->SetText(
        Format("{0} {1}", timestamp.ToString("HH:mm:ss"), LevelNames.at(static_cast<std::size_t>(entry.logType))));
    _ui.header->SetPaint({.color = ColorOf(entry.logType)});
    _ui.message->SetText(entry.logString);
    const bool hasTrace = !entry.stackTrace.empty();
    // Without a trace there is nothing to unfold, so the button goes away, and the trace below
    // stays hidden even when isExpanded is true.
    _ui.expandButton->Owner()->SetActive(hasTrace);
    _ui.expandText->SetText(isExpanded ? "Hide" : "Trace");
    _ui.trace->SetText(TrimmedEnd(entry.stackTrace));
    _ui.trace->Owner()->SetActive(hasTrace && isExpanded);
    CheckSuppressionParameters(entry);
}

void InGameDebugLogItemCustom::CheckSuppressionParameters(const DebugLogEntry& entry)
{
    // Without a console the button keeps its label and gets no handler.
    if (!debugLogManager)
        return;
    const std::string text = entry.TextForm();
    const bool suppressed = debugLogManager->CheckIfSuppressed(text);
    _ui.suppressPopupText->SetText(suppressed ? "Disclose Popup" : "Suppress Popup");
    // The handler carries the state it was made with, so the old one must go first. Left in place,
    // it would run beside the new one and do the opposite.
    _ui.suppressPopupTransform->OnClick.Clear();
    _ui.suppressPopupTransform->OnClick.Add(this, [this, entry, text, suppressed] {
        if (!debugLogManager)
            return;
        if (suppressed)
            debugLogManager->RemoveFromSuppressedLogs(text);
        else
            debugLogManager->AddToSuppressedLogs(text);
        CheckSuppressionParameters(entry);
    });
}

std::string InGameDebugLogItemCustom::CopyText() const
{
    // An entry without a trace ends in the added line break, which the trim removes, so "abc"
    // stays "abc".
    return TrimmedEnd(_entry.logString + "\n" + _entry.stackTrace);
}

void InGameDebugLogItemCustom::EmailTo() const
{
    // Masked already: the console masks every line as it arrives.
    const std::string body = CopyText();
    // Also true of a line made up only of spaces and line breaks, since the trim empties it.
    if (body.empty())
        return;
    const std::string subject =
        Application::ProductName() + " " + Application::CompanyName() + " " + Application::Version();
    Native::OpenNativeEmailComposer(BuildOptions::TesterAddress, subject, body);
}

}
