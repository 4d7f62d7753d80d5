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

}
