#include "app/scenes/game_scenes.h"

#include "app/wiring/service_library.h"
#include "kit/canvases.h"
#include "kit/gallery.h"

namespace Tumbletile
{

void BuildSplashScene()
{
    BuildMainLibInitializer();
    Kit::BuildGallery(Kit::Canvas("SplashScene", Kit::Layer::Pages));
}

}
