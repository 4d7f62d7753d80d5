#pragma once

#include "device/service.h"
#include "runtime/enum_names.h"

#include <functional>

namespace Tumbletile::Device
{

enum class ShareResult
{
    Unknown,
    Shared,
    NotShared,
};
TUMBLETILE_ENUM_NAMES(ShareResult, Unknown, Shared, NotShared);

/// The device's way of passing a text and a picture on to another app.
class ShareSheet : public Service<ShareSheet>
{
public:
    struct Request
    {
        std::string title = {};
        std::string subject = {};
        std::string text = {};
        /// The package id of the app that gets it. Without one the player chooses.
        std::string targetApp = {};
        /// The package ids that the player is offered first.
        std::vector<std::string> preferredApps = {};
        std::string fileName = {};
        /// The attached picture, as a PNG file.
        std::vector<std::uint8_t> file = {};
        std::function<void(ShareResult)> onResult = {};
    };

    static std::unique_ptr<ShareSheet> MakeLocal();

    virtual void Share(Request request) = 0;
};

}
