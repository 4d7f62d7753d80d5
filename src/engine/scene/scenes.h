#pragma once

#include "runtime/event.h"
#include "runtime/task.h"

#include <string>

namespace Tumbletile
{

enum class LoadMode
{
    /// Destroys all objects that are not persistent first.
    Single,
    Additive,
};

/// The named scenes. A scene is a function that creates root objects; their creation hooks run when it returns.
namespace Scenes
{

void Register(std::string name, std::function<void()> build);

/// Loads at the start of the next frame. The task ends after `OnLoaded`.
Task<> Load(std::string name, LoadMode mode = LoadMode::Single);

/// Loads inside the call: for the first scene, before any frame.
void LoadNow(const std::string& name, LoadMode mode = LoadMode::Single);

bool IsLoaded(const std::string& name);

/// Raised after the scene's create and enable hooks, and before its start hooks.
Event<const std::string&, LoadMode>& OnLoaded();

/// The scene being built, or else the last one loaded singly. Objects made before the first scene are persistent.
const std::string& HomeOfNewObjects();

/// Whether a scene waits for the start of the next frame to load.
bool HasPendingLoads();

/// Only the world calls this.
void RunPendingLoads();

}
}
