#pragma once

namespace Tumbletile
{

/// Follows a panel. A panel that has listeners calls them around its own opening and closing.
class IPanelStateListener
{
public:
    virtual ~IPanelStateListener() = default;

    virtual void BeforeShowPanel() = 0;
    virtual void AfterShowPanel() = 0;
    virtual void BeforeClosePanel() = 0;
    virtual void AfterClosePanel() = 0;
};

}
