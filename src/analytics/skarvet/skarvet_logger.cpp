#include "analytics/skarvet/skarvet_logger.h"

#include "runtime/log.h"

#include <array>

namespace Tumbletile
{

namespace
{

constexpr std::string_view Mask = "***";

/// Where the string value that starts at `from` ends: at its closing quote, which is escaped as often as the opening
/// one was, or at the end of the line.
std::size_t EndOfValue(std::string_view line, std::size_t from, std::string_view closingQuote)
{
    std::size_t position = from;
    while (position < line.size())
    {
        const std::size_t quote = line.find(closingQuote, position);
        if (quote == std::string_view::npos)
            return line.size();
        // A quote inside the value carries one more backslash than the closing one.
        std::size_t backslashes = 0;
        while (quote > from + backslashes && line[quote - backslashes - 1] == '\\')
            ++backslashes;
        if (backslashes == 0)
            return quote;
        position = quote + closingQuote.size();
    }
    return line.size();
}

void MaskMember(std::string& line, std::string_view name)
{
    // The member as it stands in JSON, and as it stands in JSON that is the text of a JSON string.
    for (const std::string_view quote : {std::string_view("\""), std::string_view("\\\"")})
    {
        const std::string opening =
            std::string(quote) + std::string(name) + std::string(quote) + ":" + std::string(quote);
        for (std::size_t found = line.find(opening); found != std::string::npos; found = line.find(opening, found))
        {
            const std::size_t start = found + opening.size();
            const std::size_t end = EndOfValue(line, start, quote);
            line.replace(start, end - start, Mask);
            found = start + Mask.size();
        }
    }
}

std::string Tagged(std::string_view line)
{
    return std::string(SkarvetLogger::SkarvetLogTag) + ": " + std::string(line);
}

}

std::string SkarvetLogger::MaskReceipts(std::string_view line)
{
    std::string masked(line);
    for (const std::string_view name : {"receipt", "signed_receipt"})
        MaskMember(masked, name);
    return masked;
}

void SkarvetLogger::Info(std::string_view line, bool isVerbose)
{
    if ((isVerbose && !ShowVerboseLogs) || !LogInfo)
        return;
    const std::string masked = MaskReceipts(line);
    if (UseEngineLog)
        Log::Info(Tagged(masked));
    OnLogInfoReceived.Invoke(masked);
}

void SkarvetLogger::Warning(std::string_view line)
{
    if (!LogWarnings)
        return;
    const std::string masked = MaskReceipts(line);
    if (UseEngineLog)
        Log::Warning(Tagged(masked));
    OnLogWarningReceived.Invoke(masked);
}

void SkarvetLogger::Error(std::string_view line)
{
    if (!LogErrors)
        return;
    const std::string masked = MaskReceipts(line);
    if (UseEngineLog)
        Log::Error(Tagged(masked));
    OnLogErrorReceived.Invoke(masked);
}

}
