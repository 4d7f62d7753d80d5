#pragma once

namespace Tumbletile
{

/// Something that keeps its state in the preference store.
class IDataPersistable
{
public:
    virtual ~IDataPersistable() = default;

    virtual void Save() = 0;
    virtual void Load() = 0;
};

}
