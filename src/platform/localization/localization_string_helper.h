#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tumbletile
{

/// Fills in named placeholders, for texts that do not number theirs.
namespace LocalizationStringHelper
{

struct Param
{
    std::string key;
    std::string value;
};

/// The tag's text, with the replacements applied.
std::string L(std::string_view tag, const std::vector<Param>& replace = {});

/// Replaces every occurrence of each key in turn, ignoring case.
std::string Apply(std::string text, const std::vector<Param>& replace);
std::string ReplaceIgnoreCase(std::string_view original, std::string_view from, std::string_view to);

/// Replaces the first occurrence only.
std::string Replace(std::string source, std::string_view oldString, std::string_view newString,
                    bool ignoreCase = false);

}

}
