#pragma once

#include <string>
#include <string_view>

namespace Tumbletile
{

/// Percent-encoding for the parts of an address.
namespace Url
{

/// Escapes every byte but letters, digits and "-._~".
std::string Escape(std::string_view text);

/// A "%" that two hexadecimal digits do not follow stays as it is.
std::string Unescape(std::string_view text);
std::string UnescapeForm(std::string_view text);

}

}
