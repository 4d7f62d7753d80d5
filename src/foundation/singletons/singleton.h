#pragma once

namespace Tumbletile
{

/// A plain object that is made on first use.
template <class T>
class Singleton
{
public:
    static T& Instance()
    {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
};

}
