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

/// Destroys the scene's objects at the start of the next frame.
Task<> Unload(std::string name);

bool IsLoaded(const std::string& name);

/// The scene that new root objects join: the last one loaded singly, unless set.
const std::string& Active();
void SetActive(std::string name);

/// Raised after the scene's create and enable hooks, and before its start hooks.
Event<const std::string&, LoadMode>& OnLoaded();
Event<const std::string&>& OnUnloaded();

/// The scene being built, or else the active one. Objects made before the first scene are persistent.
const std::string& HomeOfNewObjects();

/// Only the world calls this.
void RunPendingLoads();

}
}
