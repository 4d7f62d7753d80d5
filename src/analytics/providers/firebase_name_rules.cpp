/*
 * Fits names and values to Firebase's limits and refuses those that still break a rule. The
 * functions keep no state. Callers replace spaces first, then truncate, then validate, so an
 * overlong name is shortened instead of refused. Cuts and refusals both go through `Refuse`, which
 * logs them and reports an exception whose type names the kind of problem.
 */
#include "analytics/providers/firebase_name_rules.h"

#include "app_core/backend/firebase_crashlytics.h"
#include "foundation/logging/debug.h"
#include "runtime/strings.h"

namespace Tumbletile::AnalyticsSystem
{
namespace
{

using namespace FirebaseDataValidator;

// Matched with regard to case, at the start of the name: "ga_level" is refused, while "game_start"
// and "GA_level" pass this check.
constexpr std::string_view ForbiddenPrefixes[] = {"firebase_", "google_", "ga_"};

// Compared as whole names, so "error" is refused and "error_shown" is not.
constexpr std::string_view ReservedEventNames[] = {
    "ad_activeview",
    "ad_click",
    "ad_exposure",
    "ad_query",
    "ad_reward",
    "adunit_exposure",
    "app_background",
    "app_clear_data",
    "app_exception",
    "app_remove",
    "app_store_refund",
    "app_store_subscription_cancel",
    "app_store_subscription_convert",
    "app_store_subscription_renew",
    "app_update",
    "app_upgrade",
    "dynamic_link_app_open",
    "dynamic_link_app_update",
    "dynamic_link_first_open",
    "error",
    "first_open",
    "first_visit",
    "in_app_purchase",
    "notification_dismiss",
    "notification_foreground",
    "notification_open",
    "notification_receive",
    "os_update",
    "session_start",
    "session_start_with_rollout",
    "user_engagement",
};

// Checked for user properties alone; parameter names have no reserved list here.
constexpr std::string_view ReservedPropertyNames[] = {
    "first_open_time", "first_visit_time", "last_deep_link_referrer", "user_id", "first_open_after_install",
};

bool IsAsciiLetter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

/// A letter, followed by letters, digits and underscores.
bool IsWellFormed(const std::string& name, int maxLength)
{
    const auto isAllowed = [](char c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_'; };
    // The limit is inclusive: with 40, a name of 40 letters passes and one of 41 fails. Counting
    // bytes is enough, because a name with a non-ASCII character fails the character test anyway.
    // Testing for empty first keeps `name[0]` meaningful.
    return !name.empty() && std::ssize(name) <= maxLength && IsAsciiLetter(name[0]) &&
           std::ranges::all_of(name, isAllowed);
}

bool IsStringAllowed(const std::string& text)
{
    return std::ranges::none_of(ForbiddenPrefixes, [&](std::string_view prefix) { return text.starts_with(prefix); });
}

// Returns false in every case, so a validator can report and refuse in one return statement. The
// exception carries the message alone, while the log line also gets the explanation of the rule.
template <class Reason>
bool Refuse(const std::string& message, const std::string& explanation)
{
    FirebaseProviderLogger::LogError(message + explanation, Reason(message));
    return false;
}

std::string NameRule(std::string_view kind, int maxLength)
{
    return Format(" Firebase {0} names must start with a letter and contain only letters, numbers and underscores and "
                  "be up to {1} characters long.",
                  kind, maxLength);
}

// The prefixes are written out in the text, so a change to `ForbiddenPrefixes` has to be repeated
// here.
std::string PrefixRule(std::string_view what)
{
    return Format(" Firebase does not allow {0} starting with `firebase_`, `google_` or `ga_`.", what);
}

std::string LengthRule(std::string_view kind, int maxLength)
{
    return Format(" Firebase allows up to {0} characters for {1} values.", maxLength, kind);
}

// A cut is a repair and not a refusal: the result of `Refuse` is dropped and the shortened text is
// returned. An event name of 45 ASCII letters comes back with 40 and one report; a name of 40
// comes back unchanged and unreported.
template <class Reason>
std::string Truncate(std::string_view what, const std::string& text, int maxLength)
{
    std::string cut = Strings::Truncate(text, maxLength);
    if (cut.size() < text.size())
        Refuse<Reason>(Format("{0} `{1}` was too long, will be truncated to {2}.", what, text, cut), "");
    return cut;
}

}

// Makes the exception pointer without a throw, so the caller's flow goes on after the report.
void FirebaseProviderLogger::LogError(const std::string& errorMessage, const Exception& exception)
{
    FirebaseCrashlytics::Instance().LogExceptionAsync(std::make_exception_ptr(HandledException(exception)));
    Debug::LogError("FirebaseProvider: " + errorMessage + ".");
}

// Replaces spaces and nothing else. "level up" becomes "level_up", but "level-up" keeps its hyphen
// and is refused later by the name check.
std::string FirebaseDataCharReplacer::ReplaceInvalidCharacters(const std::string& text)
{
    return Strings::Replace(text, " ", "_");
}

std::string FirebaseDataTruncator::TruncateEventName(const std::string& name)
{
    return Truncate<InvalidNameException>("Event name", name, MaxEventNameLength);
}

std::string FirebaseDataTruncator::TruncateParameterName(const std::string& name)
{
    return Truncate<InvalidNameException>("Parameter name", name, MaxParameterNameLength);
}

std::string FirebaseDataTruncator::TruncateParameterValue(const std::string& value)
{
    return Truncate<ValueTooLongException>("Parameter value", value, MaxParameterValueLength);
}

std::string FirebaseDataTruncator::TruncatePropertyName(const std::string& name)
{
    return Truncate<InvalidNameException>("Property name", name, MaxPropertyNameLength);
}

std::string FirebaseDataTruncator::TruncatePropertyValue(const std::string& value)
{
    return Truncate<ValueTooLongException>("Property value", value, MaxPropertyValueLength);
}

// Checks form, then prefix, then reserved names, and stops at the first failure, so a bad name
// gives one report. It changes nothing; fitting the name is the caller's step.
bool FirebaseDataValidator::ValidateEventName(const std::string& name)
{
    const std::string subject = "Event name `" + name + "`";
    if (!IsWellFormed(name, MaxEventNameLength))
        return Refuse<InvalidNameException>(subject + " contains invalid characters or it is too long.",
                                            NameRule("event", MaxEventNameLength));
    if (!IsStringAllowed(name))
        return Refuse<NameNotAllowedException>(subject + " is not allowed.", PrefixRule("event names"));
    if (std::ranges::count(ReservedEventNames, name) > 0)
        return Refuse<NameNotAllowedException>(subject + " is reserved.",
                                               " Firebase does not accept events with reserved event names.");
    return true;
}

bool FirebaseDataValidator::ValidateParametersLength(const std::string& eventName, std::size_t count)
{
    // 25 parameters pass and 26 are refused. The explanation below spells the number out, so it
    // must change together with `MaxParameterCount`.
    if (count > MaxParameterCount)
        return Refuse<TooManyParametersException>(
            Format("Event `{0}` has too many parameters ({1}).", eventName, count),
            " Firebase allows up to 25 parameters.");
    return true;
}

// The event name serves the message and has no part in the decision.
bool FirebaseDataValidator::ValidateParameterName(const std::string& eventName, const std::string& name)
{
    const std::string subject = "Parameter name `" + name + "`";
    if (!IsWellFormed(name, MaxParameterNameLength))
        return Refuse<InvalidNameException>(subject + " for event `" + eventName + "` is not allowed.",
                                            NameRule("parameter", MaxParameterNameLength));
    if (!IsStringAllowed(name))
        return Refuse<NameNotAllowedException>(subject + " is not allowed.", PrefixRule("parameters"));
    return true;
}

bool FirebaseDataValidator::ValidateParameterValue(const std::string& eventName, const std::string& parameterName,
                                                   const std::string& value)
{
    // Values may hold any text, so their length is counted in UTF-16 units and not in bytes. An
    // emoji outside the basic plane takes two units: 50 of them make 100 and pass, 51 make 102 and
    // fail.
    if (Strings::Utf16Length(value) > MaxParameterValueLength)
        return Refuse<ValueTooLongException>(
            Format("Value `{0}` of parameter `{1}` for event `{2}` is too long.", value, parameterName, eventName),
            LengthRule("parameter", MaxParameterValueLength));
    return true;
}

// Checks name and value together, and one failure refuses the whole property. The value is looked
// at last, so a bad name hides the report of a long value. An empty value passes, an empty name
// does not.
bool FirebaseDataValidator::ValidatePropertyData(const std::string& name, const std::string& value)
{
    if (!IsWellFormed(name, MaxPropertyNameLength))
        return Refuse<InvalidNameException>("User property name `" + name +
                                                "` contains invalid characters or it is too long.",
                                            NameRule("user property", MaxPropertyNameLength));
    if (!IsStringAllowed(name))
        return Refuse<NameNotAllowedException>("Property name `" + name + "` is not allowed.",
                                               PrefixRule("user properties"));
    if (std::ranges::count(ReservedPropertyNames, name) > 0)
        return Refuse<NameNotAllowedException>("Property name `" + name + "` is reserved.",
                                               " Firebase does not accept properties with reserved names.");
    if (Strings::Utf16Length(value) > MaxPropertyValueLength)
        return Refuse<ValueTooLongException>("User property value `" + value + "` for property " + name +
                                                 " is too long.",
                                             LengthRule("property", MaxPropertyValueLength));
    return true;
}

}
