#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tumbletile
{

/// What a program runs when it is launched: three phases of hooks, each in order, around the loading of its first
/// scene. A hook that throws is reported, and the next one runs.
struct Startup
{
    using Hooks = std::vector<std::function<void()>>;

    /// In a window, builds what shows before any hook runs, so that the player gets a picture at once. It needs none
    /// of the hooks' work, and its objects must go by themselves once the first scene shows the same.
    std::function<void()> firstPicture = {};

    /// The preference store is open, and no scene exists yet.
    Hooks afterProgramLoad = {};
    Hooks beforeFirstScene = {};
    /// A scene that one of the hooks above has registered; empty for none.
    std::string firstScene = {};
    /// The first scene's objects have been created and enabled, and have not yet had a frame.
    Hooks afterFirstScene = {};
};

}
