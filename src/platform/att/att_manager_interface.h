#pragma once

namespace Tumbletile
{

/// Asks the player for tracking authorisation, where the platform has such a question.
class IAttManager
{
public:
    virtual ~IAttManager() = default;

    virtual void TryShowPopup() = 0;
};

}
