#pragma once

#include "device/service.h"
#include "runtime/task.h"

#include <string>

namespace Tumbletile::Device
{

/// The engine's online services, which are started before the billing service.
class OnlineServices : public Service<OnlineServices>
{
public:
    static std::unique_ptr<OnlineServices> MakeLocal();

    /// Fails when they cannot start.
    virtual Task<> Initialize(std::string environment) = 0;
};

}
