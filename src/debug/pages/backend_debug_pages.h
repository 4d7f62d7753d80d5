#pragma once

#include "debug/menu/debug_menu_page.h"

namespace Tumbletile
{

/// Every key of remote configuration with its source and value, and how the last fetch went.
class RemoteConfigDebugPage final : public DebugMenuPage
{
public:
    static std::optional<Color> TabColor() { return Color::Bytes(229, 177, 255); }

    std::string PageTitle() const override { return "Remote Config"; }
    void OnStart() override;

    /// Indented JSON, or the text as it is when it is no JSON.
    static std::string PrettyPrint(const std::string& text);
    static std::string ConfigInfo();
    static std::string ConfigSettings();

private:
    void BuildKeyListing();

    std::vector<Ref<TextControl>> _textConfigs;
    std::vector<Ref<ButtonControl>> _buttonConfigs;
    std::vector<std::string> _shownExceptions;
};

/// The backend's installation token and id, to copy or mail.
class FirebaseInstallationsDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Firebase Installations"; }
    void OnStart() override;
};

/// Custom keys, logs, non-fatal reports and crashes for the crash reporter.
class FirebaseCrashlyticsDebugPage final : public DebugMenuPage
{
public:
    static std::optional<Color> TabColor() { return Color::Bytes(229, 177, 255); }

    std::string PageTitle() const override { return "Firebase Crashlytics"; }
    void OnStart() override;

private:
    int _logNumber = 0;
};

/// Events, user ids and properties sent straight to the backend's analytics, with its name rules if asked.
class FirebaseAnalyticsDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Firebase Analytics"; }
    void OnStart() override;

private:
    void LogCustomEvent();
    void SendCustomEvent(std::string eventName, std::string parameterName, std::string value) const;
    void SetCustomUserProperty();
    void LogEventWith30Params() const;
    void SetTruncating(bool truncate);

    bool _validateData = false;
    bool _truncateData = false;
    Ref<ToggleControl> _validateToggle;
    Ref<TextControl> _truncateTextExplanation;
};

}
