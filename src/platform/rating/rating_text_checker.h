#pragma once

#include <string_view>

namespace Tumbletile::RatingTextChecker
{

/// Whether a review mentions ads, in any of a dozen languages.
bool CheckText(std::string_view text);

/// Whether the text has this whole word, in any case, with or without its last letter. "ad" needs both of its own.
bool CheckIsMatch(std::string_view text, std::string_view word);

}
