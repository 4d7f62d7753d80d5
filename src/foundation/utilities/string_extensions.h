#pragma once

#include <string>
#include <string_view>

namespace Tumbletile
{

// The comparisons that ignore case are in runtime/strings.h.
inline namespace StringExtensions
{

/// 64 lower-case digits. This is the hash by which levels are known.
std::string GenerateSHA256Hash(std::string_view text);

/// Throws `ArgumentException` when `from` is empty.
std::string ReplaceIgnoreCase(std::string_view text, std::string_view from, std::string_view to);

inline bool IsNullOrEmpty(std::string_view text)
{
    return text.empty();
}

/// Collapses each run of `symbol` to one.
std::string PopSymbols(std::string_view text, char symbol);

void CopyToClipboard(const std::string& text);

/// The part after the last dot.
std::string StripNamespace(std::string_view fullClassName);

}

}
