#pragma once

#include "app_core/modules/service_locator.h"

#include <string_view>

namespace Tumbletile
{

/// The device's own log.
class INativeLogger
{
public:
    virtual ~INativeLogger() = default;

    virtual void Info(std::string_view message) = 0;
};

/// Writes to the device's log, once its module has started.
class NativeLogger : public MainLib::ServiceLocator<INativeLogger>
{
public:
    static void Info(std::string_view message)
    {
        if (INativeLogger* logger = Instance())
            logger->Info(message);
    }
};

}
