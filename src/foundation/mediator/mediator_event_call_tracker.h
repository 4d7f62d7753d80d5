#pragma once

#include <string>
#include <vector>

namespace Tumbletile
{

class IMediator;

/// Reports how often each message type that has a subscriber was raised on a bus. It counts the bus's history, so on
/// a bus without one every count is 0.
class MediatorEventCallTracker
{
public:
    explicit MediatorEventCallTracker(const IMediator& mediator) : _mediator(&mediator) {}

    std::string GetAllMethods() const;
    std::string GetCalledMethods() const;
    std::string GetNotCalledMethods() const;
    std::string ToString() const { return GetAllMethods(); }

private:
    struct Calls
    {
        std::string name;
        int count;
    };

    std::vector<Calls> GetUpdatedData() const;

    const IMediator* _mediator;
};

}
