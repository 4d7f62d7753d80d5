#pragma once

#include <string>

namespace Tumbletile
{

/// Marks the messages that all modules of the service library may exchange.
struct ICoreEvent
{
};

/// Asks to ban one kind of ad, or to lift the ban.
struct AdBanRequest : ICoreEvent
{
    enum class AdType
    {
        Footer,
        Mrec,
        Interstitial,
        Rewarded,
    };

    AdBanRequest(AdType type, bool shouldBan, const void* sender, std::string reason)
        : type(type), shouldBan(shouldBan), sender(sender), reason(std::move(reason))
    {
    }

    AdType type;
    bool shouldBan;
    const void* sender;
    std::string reason;
};

/// The footer banner has a new height, in screen pixels.
struct FooterHeightChanged : ICoreEvent
{
    explicit FooterHeightChanged(int newHeight) : newHeight(newHeight) {}

    int newHeight;
};

/// Asks to hide or show the footer banner, and says where it sits.
struct FooterShowRequest : ICoreEvent
{
    enum class FooterRequestType
    {
        Hide,
        Show,
    };

    enum class FooterPosition
    {
        Bottom,
        Top,
    };

    FooterShowRequest(FooterRequestType show, FooterPosition position) : show(show), position(position) {}

    FooterRequestType show;
    FooterPosition position;
};

}
