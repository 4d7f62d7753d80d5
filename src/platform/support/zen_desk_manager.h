#pragma once

namespace Tumbletile
{

/// Opens the support desk's screens.
class ZenDeskManager
{
public:
    static ZenDeskManager& Instance();

    /// The help centre if the game has articles, and else the support form. False before the module has started.
    bool OpenContactForm();
};

}
