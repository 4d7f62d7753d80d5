#pragma once

#include "foundation/mediator/core_events.h"
#include "runtime/ref.h"
#include "runtime/task.h"

#include <string>

namespace Tumbletile
{

class ZendeskUIVariant;

/// Asks that the feedback from the rating view be filed with the support desk.
struct ZendeskSendAppRatingMessageEvent : ICoreEvent
{
    explicit ZendeskSendAppRatingMessageEvent(std::string message) : message(std::move(message)) {}

    std::string message;
};

/// Opens the support desk's screens, and words what every request says about the game and the device.
class ZenDeskManager
{
public:
    static ZenDeskManager& Instance();

    /// Start-up hook: makes the screens and starts the desk's client, once.
    static void Initialise();
    bool Initialised() const { return static_cast<bool>(_zendeskMainObject); }

    /// The help centre if the game has articles, and else the support form. False before the start.
    bool OpenContactForm();

    /// These three wait for the start.
    Task<> OpenContactFormAsync();
    Task<> OpenHelpCenter();
    Task<> OpenSupportForm();

    static std::string GetZendeskSubject();
    static std::string GetZendeskSubjectForAppRating();
    static std::string GetBuildTargetString() { return "Android"; }
    static std::string GetZenDeskBody();

private:
    Task<> WaitUntilInitialised() const;
    void SendAppRatingMessage(const ZendeskSendAppRatingMessageEvent& event) const;

    Ref<ZendeskUIVariant> _zendeskMainObject;
};

}
