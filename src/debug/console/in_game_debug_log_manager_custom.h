#pragma once

#include "debug/console/debug_log_entry.h"
#include "debug/console/log_masking.h"
#include "engine/scene/component.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <vector>

namespace Tumbletile
{

class InGameDebugLogItemCustom;
class InGameDebugPopupCustom;
class SceneObject;

namespace Ui
{
class Button;
class Label;
class ScrollView;
}

/// The log console of a test device: it keeps the recent lines of the log, masked, in a window of rows, and shows its
/// popup when an error, assertion or exception comes in that the tester has not suppressed. It listens from its
/// creation to its end; the lines may come on any thread, and everything else happens on the main thread.
class InGameDebugLogManagerCustom final : public Component
{
public:
    /// The window keeps this many lines; older ones leave it.
    static constexpr std::size_t MaxEntries = 300;

    struct Wiring
    {
        Ref<SceneObject> window;
        Ref<SceneObject> list;
        Ref<Ui::ScrollView> scroll;
        Ref<Ui::Label> title;
        Ref<Ui::Button> clearButton;
        Ref<Ui::Button> closeButton;
        Ref<InGameDebugPopupCustom> popup;
        std::function<Ref<InGameDebugLogItemCustom>(Ref<SceneObject> list)> rowTemplate;
    };

    explicit InGameDebugLogManagerCustom(Wiring wiring) : _ui(std::move(wiring)) {}

    /// Empty unless the console has been loaded.
    static Ref<InGameDebugLogManagerCustom> Instance();

    /// Any thread. The line is already masked.
    void ReceivedLog(std::string logString, std::string stackTrace, LogLevel logType);
    void ClearLogs();

    bool CheckIfSuppressed(const std::string& logText) const;
    void AddToSuppressedLogs(const std::string& logText);
    void RemoveFromSuppressedLogs(const std::string& logText);

    void ShowLogWindow();
    void HideLogWindow();
    bool IsLogWindowShown() const;

    const std::deque<DebugLogEntry>& Entries() const { return _entries; }
    LogMasking& Masking() { return _masking; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static bool ShowsPopup(LogLevel logType);
    void ListPending();
    void AddRow(const DebugLogEntry& entry, std::size_t index);
    void UpdateTitle();

    Wiring _ui;
    Log::ListenerId _listener = 0;
    LogMasking _masking;
    float _secretsAge = 0;

    std::mutex _pendingMutex;
    std::vector<DebugLogEntry> _pending;
    /// Set from the moment a line asks for the popup until the main thread has shown it, so that a burst posts once.
    std::atomic<bool> _popupRequested = false;

    /// Texts of lines that no longer show the popup. Read on the thread that logs, changed on the main thread.
    mutable std::mutex _suppressedMutex;
    std::vector<std::string> suppressedLogs;

    std::deque<DebugLogEntry> _entries;
    std::deque<Ref<InGameDebugLogItemCustom>> _rows;
    std::vector<bool> _expanded;
};

}
