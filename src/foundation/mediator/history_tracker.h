#pragma once

#include <any>
#include <functional>
#include <typeindex>
#include <utility>
#include <vector>

namespace Tumbletile
{

/// `Ascending` replays a history from the newest message to the oldest, `Descending` from the oldest to the newest.
enum class CallOrder
{
    Ascending,
    Descending,
};

/// Remembers the messages raised on a bus, so that a late subscriber can catch up. One that is off records nothing.
class HistoryTracker
{
public:
    struct Record
    {
        const std::type_info* type = nullptr;
        /// Oldest first, and never empty.
        std::vector<std::any> messages = {};
    };

    explicit HistoryTracker(bool isRecording) : _isRecording(isRecording) {}

    template <class T>
    void RecordMessage(const T& message)
    {
        if (_isRecording)
            Append(message);
    }

    /// These three return false, and call nothing, when no `T` has been recorded.
    template <class T>
    bool ReceiveFirstMessage(const std::function<void(const T&)>& action) const
    {
        const auto* messages = Find(typeid(T));
        if (messages)
            action(std::any_cast<T>(messages->front()));
        return messages;
    }

    template <class T>
    bool ReceiveLastMessage(const std::function<void(const T&)>& action) const
    {
        const auto* messages = Find(typeid(T));
        if (messages)
            action(std::any_cast<T>(messages->back()));
        return messages;
    }

    template <class T>
    bool ReceiveCompleteHistoryOf(const std::function<void(const T&)>& action, CallOrder callOrder) const
    {
        const auto messages = CopyOf(typeid(T), callOrder);
        for (const auto& message : messages)
            action(std::any_cast<const T&>(message));
        return !messages.empty();
    }

    const std::vector<Record>& GetCompleteHistory() const { return _history; }
    int CountOf(const std::type_info& type) const;
    void EraseData() { _history.clear(); }

private:
    void Append(std::any message);
    const std::vector<std::any>* Find(const std::type_info& type) const;
    std::vector<std::any> CopyOf(const std::type_info& type, CallOrder callOrder) const;

    bool _isRecording;
    std::vector<Record> _history;
};

}
