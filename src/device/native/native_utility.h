#pragma once

#include "device/service.h"
#include "runtime/json.h"

#include <optional>
#include <string>

namespace Tumbletile::Device
{

/// Facts about the phone, and what it can open.
class NativeUtility : public Service<NativeUtility>
{
public:
    static std::unique_ptr<NativeUtility> MakeLocal();

    virtual std::string GetCountryCode() const = 0;
    virtual std::string GetDeviceModel() const = 0;
    virtual float GetScreenWidthInDP() const = 0;
    virtual float GetScreenHeightInDP() const = 0;
    virtual int GetDeviceOsVersion() const = 0;
    virtual int GetWindowFlags() const = 0;
    virtual int GetFooterAdDefaultHeightInDp() const = 0;

    /// False when nothing could open it.
    virtual bool OpenUrl(const std::string& url, const std::string& title) = 0;

    /// An entry of one of the preference files that plug-ins keep outside the game's store.
    virtual std::optional<Json> FindPreference(const std::string& prefs, const std::string& key) const = 0;
    virtual void RemovePreferenceData(const std::string& prefs, const std::string& key) = 0;
};

}
