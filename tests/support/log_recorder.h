#pragma once

#include "runtime/log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Tumbletile
{

/// Keeps the lines that reach the log while it exists.
class LogRecorder
{
public:
    LogRecorder() = default;
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    ~LogRecorder() { Log::RemoveListener(_listener); }

    const std::vector<std::string>& Lines() const { return _lines; }

    /// The number of lines that contain the text.
    int Count(std::string_view text) const
    {
        return static_cast<int>(
            std::ranges::count_if(_lines, [&](const auto& line) { return line.find(text) != line.npos; }));
    }

private:
    std::vector<std::string> _lines;
    Log::ListenerId _listener =
        Log::AddListener([this](LogLevel, std::string_view line) { _lines.emplace_back(line); });
};

}
