#pragma once

#include "metagame/sample/foo_gameplay_manager.h"

namespace Tumbletile::Foo::Core
{

/// The sample's screen of buttons, on a canvas of its own that shows while a level is open.
Ref<FooGameplayManager> BuildFooGameplay();

}
