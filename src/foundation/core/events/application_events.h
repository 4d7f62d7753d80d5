/*
 * Turns the engine's focus, pause and quit callbacks into events within the same call and hands
 * each flag on unchanged, while the quitting query asks `World` directly and needs no instance of
 * this class.
 */
#pragma once

#include "engine/scene/world.h"
#include "foundation/core/singletons/singletons.h"

namespace Tumbletile::Tarvella::Core
{

/// Relays the application's notices to listeners that are no components.
class ApplicationEvents : public SingletonBehaviour<ApplicationEvents>
{
public:
    Event<bool> Focused;
    Event<bool> Paused;
    Event<> Quitting;

    static bool IsQuitting() { return World::IsQuitting(); }

    void OnApplicationFocus(bool hasFocus) override { Focused.Invoke(hasFocus); }
    void OnApplicationPause(bool isPaused) override { Paused.Invoke(isPaused); }
    void OnApplicationQuit() override { Quitting.Invoke(); }
};

}
