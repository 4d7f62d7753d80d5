#pragma once

namespace Tumbletile
{

/// SDL brings some forty libraries with it, which the program does not load as it starts: the first call of one of
/// SDL's functions loads them, and a launch starts that on a thread of its own at once, beside its other work before
/// the window. This loads it, or waits while another thread does. Throws `IOException` when SDL is missing.
void LoadVideoLibrary();

}
