#pragma once

#include "runtime/ref.h"

#include <string>

namespace Tumbletile
{

/// Base of shared content with an identity, such as a configuration or a kind of tile: whoever asks `Assets` for it
/// gets the same object, which lasts as long as the program. One made with `std::make_shared` belongs to its maker.
class DataAsset : public Object
{
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Called once by `Assets`, when the asset has its name and can be found.
    virtual void OnEnable() {}

private:
    std::string _name;
};

}
