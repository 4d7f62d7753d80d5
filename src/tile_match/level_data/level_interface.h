#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Tumbletile
{

/// What the levels of the pile and those of the layered board have in common.
class ILevel
{
public:
    virtual ~ILevel() = default;

    virtual const std::string& LevelName() const = 0;
    /// The difficulty tier, capped.
    virtual int Tier(int maximumTier) const = 0;
    /// Counted from 0.
    virtual int GlobalLevelIndex() const = 0;
    /// The same in every run, so it may be stored.
    virtual int GetHashCode() const = 0;
};

/// A list of levels in the order in which they are played.
class IProgression
{
public:
    virtual ~IProgression() = default;

    virtual std::vector<std::shared_ptr<const ILevel>> Levels() const = 0;
};

}
