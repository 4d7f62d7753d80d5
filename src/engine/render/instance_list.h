#pragma once

#include <list>

namespace Tumbletile
{

/// A member that keeps its owner in the list of all objects of that type, in the order they were made.
template <class T>
class InstanceList
{
public:
    explicit InstanceList(T* owner) : _place(Items().insert(Items().end(), owner)) {}
    InstanceList(const InstanceList&) = delete;
    InstanceList& operator=(const InstanceList&) = delete;
    ~InstanceList() { Items().erase(_place); }

    static const std::list<T*>& All() { return Items(); }

private:
    static std::list<T*>& Items()
    {
        // Never freed, because objects may still be leaving it while the program's statics are destroyed.
        static auto& items = *new std::list<T*>;
        return items;
    }

    typename std::list<T*>::iterator _place;
};

}
