/*
 * Declares the helpers that make names and values fit Firebase's rules, and the exception types
 * that label the reports. Truncating and replacing return a new string and leave the argument
 * alone; validating returns a bool and changes nothing.
 */
#pragma once

#include "runtime/exception.h"

#include <string>

// The backend's rules for names and values. Each cut and each refusal is logged and reported as a non-fatal error.

namespace Tumbletile::AnalyticsSystem
{

// These are never thrown: their types sort the reports.

struct InvalidNameException : Exception
{
    using Exception::Exception;
};

// For a name that is well formed but has a forbidden prefix or is reserved.
struct NameNotAllowedException : Exception
{
    using Exception::Exception;
};

struct TooManyParametersException : Exception
{
    using Exception::Exception;
};

// Used both when a value is cut and when it is refused.
struct ValueTooLongException : Exception
{
    using Exception::Exception;
};

// For a parameter that carries no value of a known type.
struct InvalidParameterException : Exception
{
    using Exception::Exception;
};

namespace FirebaseProviderLogger
{
void LogError(const std::string& errorMessage, const Exception& exception);
}

namespace FirebaseDataCharReplacer
{
std::string ReplaceInvalidCharacters(const std::string& text);
}

namespace FirebaseDataTruncator
{
std::string TruncateEventName(const std::string& name);
std::string TruncateParameterName(const std::string& name);
std::string TruncateParameterValue(const std::string& value);
std::string TruncatePropertyName(const std::string& name);
std::string TruncatePropertyValue(const std::string& value);
}

namespace FirebaseDataValidator
{
// The limits are inclusive, and the truncating and validating functions share them, so a cut text
// meets the same limit it is later checked against.
constexpr int MaxEventNameLength = 40;
constexpr int MaxParameterNameLength = 40;
constexpr int MaxPropertyNameLength = 24;
constexpr int MaxPropertyValueLength = 36;
constexpr int MaxParameterValueLength = 100;
constexpr std::size_t MaxParameterCount = 25;

bool ValidateEventName(const std::string& name);
// Takes the bare count, so it can run before the parameters are converted.
bool ValidateParametersLength(const std::string& eventName, std::size_t count);
bool ValidateParameterName(const std::string& eventName, const std::string& name);
bool ValidateParameterValue(const std::string& eventName, const std::string& parameterName, const std::string& value);
bool ValidatePropertyData(const std::string& name, const std::string& value);
}

}
