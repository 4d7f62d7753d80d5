#include "engine/render/window_presenter.h"

#include "engine/render/screen.h"
#include "engine/render/sdl_backend.h"
#include "engine/scene/world.h"

#include <SDL.h>
#include <malloc.h>

namespace Tumbletile
{

WindowPresenter::WindowPresenter(SDL_Window* window)
    : _backend(std::make_unique<SdlBackend>(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)))
{
    // Textures and backgrounds come and go. Left in the heap, they would leave holes that stay resident.
    constexpr int LargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
}

WindowPresenter::~WindowPresenter() = default;

Vector2Int WindowPresenter::OutputSize() const
{
    Vector2Int size;
    SDL_GetRendererOutputSize(_backend->Handle(), &size.x, &size.y);
    return size;
}

void WindowPresenter::Present()
{
    const Vector2Int output = OutputSize();
    if (_backend->DrawFrame({(output.x - Screen::Width()) / 2, (output.y - Screen::Height()) / 2}))
        SDL_RenderPresent(_backend->Handle());
    if (_backend->WantsAnotherFrame())
        World::MarkChanged();
}

void WindowPresenter::ForgetPicture()
{
    _backend->ForgetShown();
}

void WindowPresenter::ForgetTextures()
{
    _backend->GetAtlas().Clear();
    _backend->ForgetShown();
    World::MarkChanged();
}

}
