/*
 * Builds debug pages that read from and write to the backend services: remote configuration,
 * installations, the crash reporter and analytics. Each page adds its controls in OnStart and
 * leaves the work to callbacks that run later, so what these capture must outlive OnStart. Typed
 * input comes through chained native prompts, where one answer opens the next prompt and the last
 * one sends. The remote configuration page also rebuilds its key rows after a fetch, and the
 * analytics page can check and shorten data before it is sent.
 */
#include "debug/pages/backend_debug_pages.h"

#include "analytics/firebase/firebase_analytics.h"
#include "analytics/providers/firebase_name_rules.h"
#include "app_core/backend/firebase_crashlytics.h"
#include "app_core/backend/firebase_installations.h"
#include "app_core/backend/remote_config.h"
#include "debug/controls/button_controls.h"
#include "debug/controls/display_controls.h"
#include "debug/controls/input_controls.h"
#include "device/backend/remote_config_backend.h"
#include "engine/host/application.h"
#include "engine/host/forced_crash.h"
#include "engine/input/clipboard.h"
#include "engine/ui/toggle.h"
#include "foundation/logging/debug.h"
#include "foundation/utilities/color_utilities.h"
#include "foundation/utilities/task_extensions.h"
#include "platform/native/native.h"
#include "platform/native_popups/native_popups.h"
#include "runtime/culture.h"
#include "runtime/json.h"

namespace Tumbletile
{

namespace
{

/// An error type of the crash page's own.
class TestException final : public Exception
{
public:
    using Exception::Exception;
};

using Answer = std::function<void(const std::string&)>;

void Ask(const std::string& title, const std::string& message, const std::string& hint, const std::string& confirm,
         Answer answer)
{
    NativePopups::Input(title, message, hint, confirm, std::move(answer), "Cancel", {});
}

// Lets the hint shown in a prompt double as the value when the user confirms an empty field.
// Blanks count as an answer and are kept.
std::string OrDefault(const std::string& answer, const std::string& fallback)
{
    return answer.empty() ? fallback : answer;
}

std::string SourceName(Device::ValueSource source)
{
    const std::string name = EnumName(source);
    switch (source)
    {
    case Device::ValueSource::StaticValue:
        return ColorUtilities::ToRed(name);
    case Device::ValueSource::RemoteValue:
        return ColorUtilities::ToGreen(name);
    case Device::ValueSource::DefaultValue:
        return ColorUtilities::ToYellow(name);
    }
    // Reached by a value outside the three cases, which keeps its name without a colour.
    return name;
}

/// The general short form: days only when there are some, hours without a leading zero.
std::string GeneralShort(TimeSpan span)
{
    // For example, 43200000 ms is 12 hours and gives "12:00:00", while 93780000 ms is 1 day, 2
    // hours and 3 minutes and gives "1:2:03:00".
    const std::string days = span.Days() != 0 ? std::to_string(span.Days()) + ":" : "";
    return days + std::to_string(span.Hours()) + span.ToString(":mm:ss");
}

std::string UsDate(DateTime time)
{
    // The culture is fixed so that the text does not change with the device's language.
    return time.ToString("G", Culture::Get("en-US"));
}

}

// The remote configuration's page.

std::string RemoteConfigDebugPage::PrettyPrint(const std::string& text)
{
    try
    {
        return Json::Parse(text).ToString(JsonLayout::Pretty);
    }
    catch (const std::exception&)
    {
        // A plain string value is an ordinary case here, so the parse error is dropped without a
        // log entry.
        return text;
    }
}

std::string RemoteConfigDebugPage::ConfigInfo()
{
    const Device::FetchInfo info = Device::RemoteConfigBackend::Get().Info();
    std::string text = "LastFetchStatus: " + EnumName(info.lastFetchStatus) + "\n";
    try
    {
        // The line is put together in full before it is appended, so a failing conversion leaves
        // no half-written text and the catch can add its own line.
        text += "FetchTime: " + UsDate(info.fetchTime) + "\n";
    }
    catch (const std::exception& error)
    {
        Debug::LogWarning(HandledException(error, "Error getting RC's last fetch time.").Message());
        text += "FetchTime: Error getting time.\n";
    }
    text += "LastFetchFailureReason: " + EnumName(info.lastFetchFailureReason) + "\n";
    text += "ThrottledEndTime: " + UsDate(info.throttledEndTime) + "\n";
    return text;
}

std::string RemoteConfigDebugPage::ConfigSettings()
{
    const Device::FetchSettings settings = Device::RemoteConfigBackend::Get().Settings();
    // The interval is turned into a TimeSpan just for the readable form in brackets; the raw
    // milliseconds are printed beside it.
    const TimeSpan interval =
        TimeSpan::FromMilliseconds(static_cast<double>(settings.minimumFetchIntervalInMilliseconds));
    return Format("FetchTimeout: {0}ms\n", settings.fetchTimeoutInMilliseconds) +
           Format("MinFetchInterval: {0}ms ({1})", settings.minimumFetchIntervalInMilliseconds, GeneralShort(interval));
}

void RemoteConfigDebugPage::OnStart()
{
    AddText("Status: ", [] { return EnumName(RemoteConfig::Instance().Status()); });
    AddLongText("Config Info", ConfigInfo);
    AddLongText("ConfigSettings", ConfigSettings);
    AddText("Values", "");
    // Built once from the values at hand, then again on each OnConfigFetched, so the page follows
    // a fetch while it is open.
    BuildKeyListing();
    RemoteConfig::Instance().OnConfigFetched.Add(this, &RemoteConfigDebugPage::BuildKeyListing);
}

void RemoteConfigDebugPage::BuildKeyListing()
{
    // Forgetting the reported keys means that a key which still has a static value is logged again
    // on each rebuild.
    _shownExceptions.clear();
    // The rows must leave the page before the lists are cleared, because these lists are what the
    // page uses to find them again.
    for (const auto& row : _textConfigs)
        RemoveItem(row);
    for (const auto& row : _buttonConfigs)
        RemoveItem(row);
    _textConfigs.clear();
    _buttonConfigs.clear();

    const IRemoteConfig& remoteConfig = RemoteConfig::Instance();
    for (const std::string& key : remoteConfig.Keys())
    {
        const Device::ConfigValue value = remoteConfig.GetValue(key);
        const std::string pretty = PrettyPrint(value.StringValue());
        // A static value means that neither a fetched nor a default value was found for a key that
        // the configuration itself lists. It is logged and not thrown, so the remaining keys still
        // get their rows.
        if (value.source == Device::ValueSource::StaticValue &&
            std::ranges::find(_shownExceptions, key) == _shownExceptions.end())
        {
            Debug::LogException(Exception("Static value shown for key " + key + ", in a list of know keys"));
            _shownExceptions.push_back(key);
        }
        // The key's button shows or hides the two rows below it.
        const auto rows = std::make_shared<std::vector<Ref<SceneObject>>>();
        // The lambda is needed for the key button before the two rows exist, so it shares a vector
        // that is filled further down. Capturing the vector by value would leave it with an empty
        // copy.
        const auto toggle = [rows] {
            for (const Ref<SceneObject>& row : *rows)
                row->SetActive(!row->ActiveSelf());
        };
        const Ref<ButtonControl> keyButton = AddButton(key, toggle, "ToggleKey");
        // Copies the formatted text as it was when the row was built, not the raw value.
        const Ref<ButtonControl> copyButton = AddButton("Copy", [pretty] { Clipboard::SetText(pretty); }, "Copy");
        copyButton->Owner()->SetLocalScale({0.8f, 0.8f, 1});
        const Ref<TextControl> valueText = AddLongText("", "Source: " + SourceName(value.source) + "\n\n" + pretty);
        *rows = {copyButton->Owner(), valueText->Owner()};
        // Both buttons go into the same list, since a rebuild removes them in the same way.
        _buttonConfigs.push_back(keyButton);
        _buttonConfigs.push_back(copyButton);
        _textConfigs.push_back(valueText);
        // Called once by hand to flip the new rows from shown to hidden, so each key starts
        // folded. A rebuild therefore folds the keys that were open.
        toggle();
    }
}

// The installation's page.

void FirebaseInstallationsDebugPage::OnStart()
{
    FirebaseInstallations& installations = FirebaseInstallations::Instance();
    AddLongText("Token", [&installations] { return installations.Token(); });
    AddText("Id", [&installations] { return installations.Id(); });
    AddButton("Copy Token", [&installations] { Clipboard::SetText(installations.Token()); }, "CopyToken");
    AddButton("Copy Id", [&installations] { Clipboard::SetText(installations.Id()); }, "CopyId");
    // Subject and body are functions, so the token and id are read when a button is pressed and
    // may be newer than those at the time the page opened.
    const auto subject = [] {
        return "Firebase Token data for " + Application::ProductName() + " v" + Application::Version();
    };
    const auto body = [&installations] {
        return "Token:\n" + installations.Token() + "\n\nId:\n" + installations.Id();
    };
    AddButton(
        "Send both via mail", [subject, body] { Native::OpenNativeEmailComposer("", subject(), body()); },
        "SendBothViaMail");
    AddButton("Log Tokens", [subject, body] { Debug::Log(subject() + "\n" + body()); }, "LogTokens");
}

// The crash reporter's page.

void FirebaseCrashlyticsDebugPage::OnStart()
{
    // Static, so the nested callbacks can use it without capturing it and long after OnStart has
    // returned.
    static const std::string Title = "Firebase Crashlytics";
    const FirebaseCrashlytics& crashlytics = FirebaseCrashlytics::Instance();
    AddButton(
        "Set custom key",
        [&crashlytics] {
            // The name is captured by value in the inner callback, because the reference passed to
            // the outer one need not live until the second prompt is answered.
            Ask(Title, "Enter a custom key name", "custom_key", "Next", [&crashlytics](const std::string& name) {
                Ask(Title, "Enter a custom key value", "custom_value", "Set",
                    [&crashlytics, name](const std::string& value) {
                        FireAndForget(crashlytics.SetCustomKeyAsync(name, value));
                    });
            });
        },
        "SetCustomKey");
    AddButton(
        "Set custom user id",
        [&crashlytics] {
            Ask(Title, "Enter the user id to set", "user_id", "Set",
                [&crashlytics](const std::string& id) { FireAndForget(crashlytics.SetUserIdAsync(id)); });
        },
        "SetCustomUserId");
    AddText("Add Logs", "");
    AddButton(
        "Log ML Version",
        [this, &crashlytics] {
            // The text is formatted before the counter goes up, so the first entry reads "Test Log
            // 0" and the next one "Test Log 1". The count starts over with a new page object.
            FireAndForget(
                crashlytics.LogAsync(Format("Test Log {0} for version {1}", _logNumber, Application::Version())));
            ++_logNumber;
        },
        "LogMLVersion");
    AddText("Handled Internally", "");
    AddButton("Divide by Zero Error", [] {}, "DivideByZero");
    AddText("Throw Exceptions", "");
    AddButton(
        "Custom Exception",
        [&crashlytics] {
            // The exception is wrapped without being thrown, so it is reported as an error while
            // the button's action returns normally.
            FireAndForget(crashlytics.LogExceptionAsync(
                std::make_exception_ptr(TestException("Test Exception for version " + Application::Version()))));
        },
        "CustomException");
    AddButton(
        "Array Out Of Bounds",
        [] {
            // at() checks the index and throws std::out_of_range for 10 in a vector of 4;
            // operator[] would be undefined behaviour and might raise nothing.
            const std::vector<int> numbers(4);
            (void)numbers.at(10);
        },
        "ArrayOutOfBounds");
    // Unlike the custom exception above, this one leaves the button's action, and whatever calls
    // the action has to deal with it.
    AddButton("Throw New Exception", [] { throw Exception("Test Crash"); }, "ThrowNewException");
    AddLongText("Native Crashes", "This will also crash your Editor. Be warned!");
    for (const ForcedCrashCategory category : EnumValues<ForcedCrashCategory>())
        AddButton(Format("Crash with {0}", EnumName(category)), [category] { ForceCrash(category); }, "ForceCrash");
}

// The backend analytics' page.

void FirebaseAnalyticsDebugPage::OnStart()
{
    AddText("Events Sent", [] { return std::to_string(FirebaseAnalytics::Instance().EventsSentCount()); });
    AddButton("Log custom event", [this] { LogCustomEvent(); }, "LogCustomEvent");
    AddButton(
        "Set custom user id",
        [] {
            Ask("Firebase Analytics", "Enter the user id to set", "user_id", "Set",
                [](const std::string& id) { FireAndForget(FirebaseAnalytics::Instance().SetUserIdAsync(id)); });
        },
        "SetCustomUserId");
    AddButton("Set custom user property", [this] { SetCustomUserProperty(); }, "SetCustomUserProperty");
    AddButton("Log event with 30 params", [this] { LogEventWith30Params(); }, "LogEventWith30Params");
    // The control is kept because switching truncation on must also switch this toggle on.
    _validateToggle = AddToggle("Validate data", false, [this](bool validate) { _validateData = validate; });
    AddToggle("Truncate data", false, [this](bool truncate) { SetTruncating(truncate); });
}

void FirebaseAnalyticsDebugPage::SetTruncating(bool truncate)
{
    _truncateData = truncate;
    // Turning truncation off takes the hint away but leaves validation as it is. The reference is
    // emptied so that a later call does not remove the same row twice.
    if (!truncate)
    {
        if (_truncateTextExplanation)
            RemoveItem(_truncateTextExplanation);
        _truncateTextExplanation = {};
        return;
    }
    _truncateTextExplanation = AddText("", ColorUtilities::ToYellow("Truncating requires validation to be on."));
    // Goes through the toggle and does not set _validateData here, so the control and the flag
    // stay in step through the toggle's own callback.
    _validateToggle->Toggle()->SetIsOn(true);
}

void FirebaseAnalyticsDebugPage::LogCustomEvent()
{
    // The prompts can stay open after the page is gone. The reference is tested in the last
    // callback, the one place where the page's settings are needed.
    const Ref<FirebaseAnalyticsDebugPage> self(this);
    Ask("Firebase Analytics", "Enter the event name to send", "test_event", "Next", [self](const std::string& event) {
        const std::string eventName = OrDefault(event, "test_event");
        Ask("Firebase Analytics", "Enter a name for the parameter", "test_param", "Next",
            [self, eventName](const std::string& parameter) {
                const std::string parameterName = OrDefault(parameter, "test_param");
                Ask("Firebase Analytics", "Enter a value for parameter " + parameterName, "test_value", "Send",
                    [self, eventName, parameterName](const std::string& value) {
                        if (self)
                            self->SendCustomEvent(eventName, parameterName, OrDefault(value, "test_value"));
                    });
            });
    });
}

// Takes its strings by value because truncation overwrites them before sending. With validation
// off, the text goes out as it was typed.
void FirebaseAnalyticsDebugPage::SendCustomEvent(std::string eventName, std::string parameterName,
                                                 std::string value) const
{
    if (_validateData)
    {
        using namespace AnalyticsSystem::FirebaseDataValidator;
        using namespace AnalyticsSystem::FirebaseDataTruncator;
        // Returns whether sending may go on. Valid text passes untouched; invalid text stops the
        // event, unless truncation is on, in which case the item is replaced by its shortened form
        // and accepted.
        const auto check = [this](bool isValid, std::string& item, std::string (*truncate)(const std::string&)) {
            if (isValid)
                return true;
            if (!_truncateData)
                return false;
            item = truncate(item);
            return true;
        };
        // The order matters: the name checks come first, so the parameter and value are checked
        // against the event name that will really be sent. With truncation off, a bad event name
        // ends the chain and the other two are not looked at.
        if (!check(ValidateEventName(eventName), eventName, TruncateEventName) ||
            !check(ValidateParameterName(eventName, parameterName), parameterName, TruncateParameterName) ||
            !check(ValidateParameterValue(eventName, parameterName, value), value, TruncateParameterValue))
            return;
    }
    FirebaseAnalytics::Instance().LogEvent(eventName, {{parameterName, value}});
}

void FirebaseAnalyticsDebugPage::SetCustomUserProperty()
{
    const Ref<FirebaseAnalyticsDebugPage> self(this);
    Ask("Firebase Analytics", "Enter custom property name", "custom_property", "Next", [self](const std::string& name) {
        Ask("Firebase Analytics", "Enter custom property value", "custom_value", "Set",
            [self, name](std::string value) {
                if (!self)
                    return;
                // The captured name is const inside this lambda, so a copy is made that truncation
                // can overwrite. The value arrives by value for the same reason.
                std::string property = name;
                // Name and value are judged together, so when either fails, both go through
                // truncation. Empty answers are not replaced by the hints here, unlike in
                // LogCustomEvent.
                if (self->_validateData &&
                    !AnalyticsSystem::FirebaseDataValidator::ValidatePropertyData(property, value))
                {
                    if (!self->_truncateData)
                        return;
                    property = AnalyticsSystem::FirebaseDataTruncator::TruncatePropertyName(property);
                    value = AnalyticsSystem::FirebaseDataTruncator::TruncatePropertyValue(value);
                }
                FireAndForget(FirebaseAnalytics::Instance().SetUserPropertyAsync(property, value));
            });
    });
}

void FirebaseAnalyticsDebugPage::LogEventWith30Params() const
{
    constexpr std::string_view EventName = "test_30_params_event";
    Device::EventParameters parameters;
    // Builds the pairs param_0 with value_0 up to param_29 with value_29, thirty in all.
    for (int index = 0; index < 30; ++index)
        parameters.push_back({Format("param_{0}", index), Format("value_{0}", index)});
    // Just the number of parameters is checked, and the truncation setting plays no part: a count
    // that fails means that nothing is sent.
    if (_validateData &&
        !AnalyticsSystem::FirebaseDataValidator::ValidateParametersLength(std::string(EventName), parameters.size()))
        return;
    FirebaseAnalytics::Instance().LogEvent(std::string(EventName), parameters);
}

}
