/*
 * Takes log lines from whichever thread writes them and shows them in a window on the main thread.
 * The listener masks a line and ReceivedLog queues it in _pending; OnUpdate then moves the queue
 * into _entries, which keeps the newest ones. _entries and _expanded run in parallel, and _rows
 * joins them only while the window is shown. A line that wants the popup posts a request to the
 * main thread, as the popup may not be touched from elsewhere.
 */
#include "debug/console/in_game_debug_log_manager_custom.h"

#include "debug/console/in_game_debug_log_item_custom.h"
#include "debug/console/in_game_debug_popup_custom.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "foundation/singletons/instance_slot.h"
#include "foundation/threading/thread_manager.h"
#include "runtime/format.h"

#include <algorithm>

namespace Tumbletile
{
namespace
{

/// Secrets change seldom: the key settings and the token arrive once.
constexpr float SecretsRefreshSeconds = 1;

}

Ref<InGameDebugLogManagerCustom> InGameDebugLogManagerCustom::Instance()
{
    return InstanceSlot<InGameDebugLogManagerCustom>();
}

void InGameDebugLogManagerCustom::OnCreate()
{
    InstanceSlot<InGameDebugLogManagerCustom>() = this;
    // The secrets must be in place before the listener is added, or the first lines would be kept
    // unmasked.
    _masking.SetSecrets(LogMasking::CurrentSecrets());
    _ui.popup->SetManager(this);
    _ui.clearButton->OnClick.Add(this, &InGameDebugLogManagerCustom::ClearLogs);
    _ui.closeButton->OnClick.Add(this, &InGameDebugLogManagerCustom::HideLogWindow);
    _listener = Log::AddListener([this](LogLevel level, std::string_view message) {
        // Masked here, on the thread that logs, so that no secret is kept even for a frame.
        ReceivedLog(_masking.Apply(message), ShowsPopup(level) ? _masking.Apply(LogStackTrace()) : std::string(),
                    level);
    });
}

void InGameDebugLogManagerCustom::OnDestroy()
{
    // Once this returns, no thread is inside the listener.
    Log::RemoveListener(_listener);
    // Empties the slot only if it still holds this console, so that a newer one keeps its place.
    if (InstanceSlot<InGameDebugLogManagerCustom>().Get() == this)
        InstanceSlot<InGameDebugLogManagerCustom>() = {};
}

bool InGameDebugLogManagerCustom::ShowsPopup(LogLevel logType)
{
    // These levels also decide which lines get a stack trace, so the others are spared the cost of
    // taking one.
    return logType == LogLevel::Error || logType == LogLevel::Assert || logType == LogLevel::Exception;
}

void InGameDebugLogManagerCustom::ReceivedLog(std::string logString, std::string stackTrace, LogLevel logType)
{
    DebugLogEntry entry{logType, std::move(logString), std::move(stackTrace), DateTime::Now()};
    // Worked out before the entry is moved into the queue, which would leave its texts
    // unspecified. The suppression lock is also released again before the queue's lock is taken.
    const bool wantsPopup = ShowsPopup(logType) && !CheckIfSuppressed(entry.TextForm());
    {
        const std::lock_guard lock(_pendingMutex);
        _pending.push_back(std::move(entry));
    }
    // The exchange lets just one thread through: of ten errors in a burst, the first posts and the
    // other nine find the flag already set.
    if (wantsPopup && !_popupRequested.exchange(true))
        ThreadManager::Instance().RunOnMainThread([] {
            // The console may be gone by the time the queue runs.
            if (const Ref<InGameDebugLogManagerCustom> console = Instance())
            {
                // Cleared before the popup shows, so an error that comes in meanwhile can ask
                // again.
                console->_popupRequested = false;
                console->_ui.popup->ShowIfHidden();
            }
        });
}

void InGameDebugLogManagerCustom::OnUpdate()
{
    // Unscaled time, so the refresh goes on while the game's time is slowed or stopped.
    _secretsAge += Time::UnscaledDelta();
    if (_secretsAge >= SecretsRefreshSeconds)
    {
        _secretsAge = 0;
        _masking.SetSecrets(LogMasking::CurrentSecrets());
    }
    ListPending();
}

void InGameDebugLogManagerCustom::ListPending()
{
    std::vector<DebugLogEntry> arrived;
    {
        const std::lock_guard lock(_pendingMutex);
        // The swap keeps the lock short. A line logged during the loop below goes into the emptied
        // queue and waits for the next call, instead of blocking on a lock this thread already
        // holds.
        arrived.swap(_pending);
    }
    for (DebugLogEntry& entry : arrived)
    {
        // Told before the move on the next line. The popup hears of each line here, whatever its
        // level.
        _ui.popup->NewLog(entry.logType);
        _entries.push_back(std::move(entry));
        _expanded.push_back(false);
        // The 301st line pushes out the first. Its flag goes with it, and its row too if the
        // window is open.
        if (_entries.size() > MaxEntries)
        {
            _entries.pop_front();
            _expanded.erase(_expanded.begin());
            if (!_rows.empty())
            {
                _rows.front()->Owner()->Destroy();
                _rows.pop_front();
            }
        }
        // The entry and its flag are already stored, as AddRow reads the flag by index.
        if (IsLogWindowShown())
            AddRow(_entries.back(), _entries.size() - 1);
    }
    // The entries in here have been moved from, but their number is unchanged, so this still tells
    // whether lines came.
    if (!arrived.empty())
        UpdateTitle();
}

void InGameDebugLogManagerCustom::ClearLogs()
{
    {
        const std::lock_guard lock(_pendingMutex);
        // Lines still waiting go as well, or they would turn up in the cleared window on the next
        // update. The suppressed texts stay.
        _pending.clear();
    }
    _entries.clear();
    _expanded.clear();
    for (const Ref<InGameDebugLogItemCustom>& row : _rows)
        row->Owner()->Destroy();
    _rows.clear();
    _ui.popup->Reset();
    UpdateTitle();
}

bool InGameDebugLogManagerCustom::CheckIfSuppressed(const std::string& logText) const
{
    const std::lock_guard lock(_suppressedMutex);
    // The whole text must match, message and trace, as TextForm() joins them.
    return std::ranges::find(suppressedLogs, logText) != suppressedLogs.end();
}

void InGameDebugLogManagerCustom::AddToSuppressedLogs(const std::string& logText)
{
    const std::lock_guard lock(_suppressedMutex);
    // Each text is held once, so suppressing it again changes nothing.
    if (std::ranges::find(suppressedLogs, logText) == suppressedLogs.end())
        suppressedLogs.push_back(logText);
}

void InGameDebugLogManagerCustom::RemoveFromSuppressedLogs(const std::string& logText)
{
    const std::lock_guard lock(_suppressedMutex);
    std::erase(suppressedLogs, logText);
}

void InGameDebugLogManagerCustom::ShowLogWindow()
{
    if (IsLogWindowShown())
        return;
    // Must come before the window is active. ListPending would otherwise make rows for the waiting
    // lines, and the loop below would make them a second time.
    ListPending();
    _ui.window->SetActive(true);
    // The rows are made while the window shows, and only then.
    for (std::size_t index = 0; index < _entries.size(); ++index)
        AddRow(_entries[index], index);
    UpdateTitle();
    // The newest line is at the bottom.
    _ui.scroll->SetVerticalNormalizedPosition(0);
}

void InGameDebugLogManagerCustom::HideLogWindow()
{
    if (!IsLogWindowShown())
        return;
    // The rows are destroyed but _expanded is kept, so a trace left unfolded is unfolded again
    // when the window next opens.
    _ui.window->SetActive(false);
    for (const Ref<InGameDebugLogItemCustom>& row : _rows)
        row->Owner()->Destroy();
    _rows.clear();
    // Closing the window brings the popup back, as the way to open it again.
    _ui.popup->Show();
}

bool InGameDebugLogManagerCustom::IsLogWindowShown() const
{
    return _ui.window->ActiveSelf();
}

void InGameDebugLogManagerCustom::AddRow(const DebugLogEntry& entry, std::size_t index)
{
    const Ref<InGameDebugLogItemCustom> row = _ui.rowTemplate(_ui.list);
    row->onExpandToggled = [this](std::size_t entryIndex) {
        if (entryIndex >= _entries.size() || entryIndex >= _rows.size())
            return;
        _expanded.at(entryIndex) = !_expanded.at(entryIndex);
        _rows.at(entryIndex)
            ->SetContent(_entries.at(entryIndex), _entries.at(entryIndex).timestamp, entryIndex,
                         _expanded.at(entryIndex));
    };
    // The index must already be valid in _expanded, since at() throws otherwise.
    row->SetContent(entry, entry.timestamp, index, _expanded.at(index));
    _rows.push_back(row);
}

void InGameDebugLogManagerCustom::UpdateTitle()
{
    // Counts the lines kept, not those received: after 350 lines it says "Log (300)".
    _ui.title->SetText(Format("Log ({0})", _entries.size()));
}

}
