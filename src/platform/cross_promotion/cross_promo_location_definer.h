#pragma once

#include <string>

namespace Tumbletile
{

/// Names where the mini store was opened from.
class ICrossPromoLocationDefiner
{
public:
    virtual ~ICrossPromoLocationDefiner() = default;
    virtual std::string LocationName() const = 0;
};

/// The location of an opening that names none.
class EmptyCrossPromoLocationDefiner final : public ICrossPromoLocationDefiner
{
public:
    std::string LocationName() const override { return "internal"; }
};

}
