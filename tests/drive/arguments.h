#pragma once

#include "engine/math/vector.h"

#include <string>
#include <string_view>

namespace Tumbletile
{

/// The words of a script's line, taken from left to right. Whatever is missing or malformed throws `StepFailed`.
class Arguments
{
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }

    /// Up to the next blank, or all between a pair of double quotes.
    std::string Word();
    double Number();
    int Count();

    /// X and Y in pixels from the top left corner, as in a screenshot; returned as a point of the screen.
    Vector2 Point();

    /// Whether exactly two numbers are left.
    bool IsPoint() const;

    /// All that is left, as it stands.
    std::string Rest();

    /// All that is left, less a pair of double quotes around it.
    std::string Text();

    /// Throws if anything is left.
    void End() const;

private:
    std::string _rest;
};

}
