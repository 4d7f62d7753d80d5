#pragma once

// For the engine's files that wrap SDL, after they include <SDL.h>: SDL's functions that the engine calls.

#include "runtime/shared_library.h"

namespace Tumbletile
{

/// SDL's functions, each named once with the type that SDL's header declares. SDL is loaded when first needed rather
/// than with the program, since it brings three dozen libraries with it (the sound servers' clients, Wayland, X), whose
/// loading would hold up every start before `main`: `LoadSdlAhead` starts it on a thread of its own.
struct SdlFunctions : LibraryFunctions
{
    using LibraryFunctions::LibraryFunctions;

    // The video, the window and its events.
    Function<decltype(SDL_CreateWindow)> createWindow{this, "SDL_CreateWindow"};
    Function<decltype(SDL_DestroyWindow)> destroyWindow{this, "SDL_DestroyWindow"};
    Function<decltype(SDL_FlushEvent)> flushEvent{this, "SDL_FlushEvent"};
    Function<decltype(SDL_GetDisplayUsableBounds)> getDisplayUsableBounds{this, "SDL_GetDisplayUsableBounds"};
    Function<decltype(SDL_GetWindowSize)> getWindowSize{this, "SDL_GetWindowSize"};
    Function<decltype(SDL_GetWindowSizeInPixels)> getWindowSizeInPixels{this, "SDL_GetWindowSizeInPixels"};
    Function<decltype(SDL_GetWindowSurface)> getWindowSurface{this, "SDL_GetWindowSurface"};
    Function<decltype(SDL_Init)> init{this, "SDL_Init"};
    Function<decltype(SDL_InitSubSystem)> initSubSystem{this, "SDL_InitSubSystem"};
    Function<decltype(SDL_PeepEvents)> peepEvents{this, "SDL_PeepEvents"};
    Function<decltype(SDL_PollEvent)> pollEvent{this, "SDL_PollEvent"};
    Function<decltype(SDL_PushEvent)> pushEvent{this, "SDL_PushEvent"};
    Function<decltype(SDL_Quit)> quit{this, "SDL_Quit"};
    Function<decltype(SDL_QuitSubSystem)> quitSubSystem{this, "SDL_QuitSubSystem"};
    Function<decltype(SDL_RegisterEvents)> registerEvents{this, "SDL_RegisterEvents"};
    Function<decltype(SDL_SetWindowIcon)> setWindowIcon{this, "SDL_SetWindowIcon"};
    Function<decltype(SDL_SetWindowMinimumSize)> setWindowMinimumSize{this, "SDL_SetWindowMinimumSize"};
    Function<decltype(SDL_ShowSimpleMessageBox)> showSimpleMessageBox{this, "SDL_ShowSimpleMessageBox"};
    Function<decltype(SDL_ShowWindow)> showWindow{this, "SDL_ShowWindow"};
    Function<decltype(SDL_UpdateWindowSurfaceRects)> updateWindowSurfaceRects{this, "SDL_UpdateWindowSurfaceRects"};
    Function<decltype(SDL_WaitEventTimeout)> waitEventTimeout{this, "SDL_WaitEventTimeout"};

    // The renderer and its textures.
    Function<decltype(SDL_CreateRenderer)> createRenderer{this, "SDL_CreateRenderer"};
    Function<decltype(SDL_CreateTexture)> createTexture{this, "SDL_CreateTexture"};
    Function<decltype(SDL_DestroyRenderer)> destroyRenderer{this, "SDL_DestroyRenderer"};
    Function<decltype(SDL_DestroyTexture)> destroyTexture{this, "SDL_DestroyTexture"};
    Function<decltype(SDL_GetRendererInfo)> getRendererInfo{this, "SDL_GetRendererInfo"};
    Function<decltype(SDL_GetRendererOutputSize)> getRendererOutputSize{this, "SDL_GetRendererOutputSize"};
    Function<decltype(SDL_GL_GetProcAddress)> glGetProcAddress{this, "SDL_GL_GetProcAddress"};
    Function<decltype(SDL_QueryTexture)> queryTexture{this, "SDL_QueryTexture"};
    Function<decltype(SDL_RenderClear)> renderClear{this, "SDL_RenderClear"};
    Function<decltype(SDL_RenderCopy)> renderCopy{this, "SDL_RenderCopy"};
    Function<decltype(SDL_RenderFillRect)> renderFillRect{this, "SDL_RenderFillRect"};
    Function<decltype(SDL_RenderGeometry)> renderGeometry{this, "SDL_RenderGeometry"};
    Function<decltype(SDL_RenderPresent)> renderPresent{this, "SDL_RenderPresent"};
    Function<decltype(SDL_RenderReadPixels)> renderReadPixels{this, "SDL_RenderReadPixels"};
    Function<decltype(SDL_RenderSetClipRect)> renderSetClipRect{this, "SDL_RenderSetClipRect"};
    Function<decltype(SDL_RenderTargetSupported)> renderTargetSupported{this, "SDL_RenderTargetSupported"};
    Function<decltype(SDL_SetRenderDrawColor)> setRenderDrawColor{this, "SDL_SetRenderDrawColor"};
    Function<decltype(SDL_SetRenderTarget)> setRenderTarget{this, "SDL_SetRenderTarget"};
    Function<decltype(SDL_SetTextureBlendMode)> setTextureBlendMode{this, "SDL_SetTextureBlendMode"};
    Function<decltype(SDL_SetTextureScaleMode)> setTextureScaleMode{this, "SDL_SetTextureScaleMode"};
    Function<decltype(SDL_UpdateTexture)> updateTexture{this, "SDL_UpdateTexture"};

    // Surfaces and pixels.
    Function<decltype(SDL_ConvertPixels)> convertPixels{this, "SDL_ConvertPixels"};
    Function<decltype(SDL_ConvertSurfaceFormat)> convertSurfaceFormat{this, "SDL_ConvertSurfaceFormat"};
    Function<decltype(SDL_CreateRGBSurfaceWithFormatFrom)> createRgbSurfaceWithFormatFrom{
        this, "SDL_CreateRGBSurfaceWithFormatFrom"};
    Function<decltype(SDL_FillRect)> fillRect{this, "SDL_FillRect"};
    Function<decltype(SDL_FreeSurface)> freeSurface{this, "SDL_FreeSurface"};
    Function<decltype(SDL_IntersectRect)> intersectRect{this, "SDL_IntersectRect"};
    Function<decltype(SDL_LockSurface)> lockSurface{this, "SDL_LockSurface"};
    Function<decltype(SDL_MapRGB)> mapRgb{this, "SDL_MapRGB"};
    Function<decltype(SDL_UnlockSurface)> unlockSurface{this, "SDL_UnlockSurface"};

    // Streams in memory.
    Function<decltype(SDL_RWclose)> rwClose{this, "SDL_RWclose"};
    Function<decltype(SDL_RWFromConstMem)> rwFromConstMem{this, "SDL_RWFromConstMem"};
    Function<decltype(SDL_RWFromMem)> rwFromMem{this, "SDL_RWFromMem"};
    Function<decltype(SDL_RWtell)> rwTell{this, "SDL_RWtell"};

    // The rest.
    Function<decltype(SDL_free)> free{this, "SDL_free"};
    Function<decltype(SDL_GetClipboardText)> getClipboardText{this, "SDL_GetClipboardText"};
    Function<decltype(SDL_GetError)> getError{this, "SDL_GetError"};
    Function<decltype(SDL_getenv)> getenv{this, "SDL_getenv"};
    Function<decltype(SDL_OpenURL)> openUrl{this, "SDL_OpenURL"};
    Function<decltype(SDL_SetClipboardText)> setClipboardText{this, "SDL_SetClipboardText"};
    Function<decltype(SDL_SetHint)> setHint{this, "SDL_SetHint"};
};

/// Loads SDL once, or waits for the load that `LoadSdlAhead` started. Throws `IOException` when it is missing.
const SdlFunctions& Sdl();

/// Starts loading SDL on a thread of its own. Threads started while it loads wait for the loader.
void LoadSdlAhead();

}
