#pragma once

namespace Tumbletile
{

/// Hears from the game clock whether online time is available.
class IConnectable
{
public:
    virtual ~IConnectable() = default;
    virtual void ChangeConnectivityStatus(bool status) = 0;
};

}
