/*
 * Defines the SDL functions that the engine calls, under SDL's own names, and passes each call on
 * to the real library, which is loaded at run time. A call enters a forwarder at the end, which
 * asks `TheVideo` for the one shared table of functions and calls the member of the matching name.
 * The first such call loads the library, unless `LoadVideoLibrary` has done so already. A further
 * SDL function needs both a member in `Video` and a forwarder.
 */
#include "engine/host/video_library.h"

#include "runtime/shared_library.h"

#include <SDL.h>

namespace Tumbletile
{
namespace
{

/// The functions of SDL that the engine calls.
struct Video : LibraryFunctions
{
    using LibraryFunctions::LibraryFunctions;

    // decltype takes the signature from SDL's header, so the compiler checks the arguments that
    // the forwarder passes. It cannot check the string, which has to be the exported name to the
    // letter.
    Function<decltype(SDL_ConvertPixels)> convertPixels{this, "SDL_ConvertPixels"};
    Function<decltype(SDL_ConvertSurfaceFormat)> convertSurfaceFormat{this, "SDL_ConvertSurfaceFormat"};
    Function<decltype(SDL_CreateRGBSurfaceWithFormatFrom)> createRGBSurfaceWithFormatFrom{
        this, "SDL_CreateRGBSurfaceWithFormatFrom"};
    Function<decltype(SDL_CreateRenderer)> createRenderer{this, "SDL_CreateRenderer"};
    Function<decltype(SDL_CreateTexture)> createTexture{this, "SDL_CreateTexture"};
    Function<decltype(SDL_CreateWindow)> createWindow{this, "SDL_CreateWindow"};
    Function<decltype(SDL_DestroyRenderer)> destroyRenderer{this, "SDL_DestroyRenderer"};
    Function<decltype(SDL_DestroyTexture)> destroyTexture{this, "SDL_DestroyTexture"};
    Function<decltype(SDL_DestroyWindow)> destroyWindow{this, "SDL_DestroyWindow"};
    Function<decltype(SDL_FillRect)> fillRect{this, "SDL_FillRect"};
    Function<decltype(SDL_FreeSurface)> freeSurface{this, "SDL_FreeSurface"};
    Function<decltype(SDL_GL_GetProcAddress)> glGetProcAddress{this, "SDL_GL_GetProcAddress"};
    Function<decltype(SDL_GetClipboardText)> getClipboardText{this, "SDL_GetClipboardText"};
    Function<decltype(SDL_GetDisplayUsableBounds)> getDisplayUsableBounds{this, "SDL_GetDisplayUsableBounds"};
    Function<decltype(SDL_GetError)> getError{this, "SDL_GetError"};
    Function<decltype(SDL_GetRendererInfo)> getRendererInfo{this, "SDL_GetRendererInfo"};
    Function<decltype(SDL_GetRendererOutputSize)> getRendererOutputSize{this, "SDL_GetRendererOutputSize"};
    Function<decltype(SDL_GetWindowSize)> getWindowSize{this, "SDL_GetWindowSize"};
    Function<decltype(SDL_GetWindowSizeInPixels)> getWindowSizeInPixels{this, "SDL_GetWindowSizeInPixels"};
    Function<decltype(SDL_GetWindowSurface)> getWindowSurface{this, "SDL_GetWindowSurface"};
    Function<decltype(SDL_Init)> init{this, "SDL_Init"};
    Function<decltype(SDL_InitSubSystem)> initSubSystem{this, "SDL_InitSubSystem"};
    Function<decltype(SDL_IntersectRect)> intersectRect{this, "SDL_IntersectRect"};
    Function<decltype(SDL_LockSurface)> lockSurface{this, "SDL_LockSurface"};
    Function<decltype(SDL_MapRGB)> mapRGB{this, "SDL_MapRGB"};
    Function<decltype(SDL_OpenURL)> openURL{this, "SDL_OpenURL"};
    Function<decltype(SDL_PollEvent)> pollEvent{this, "SDL_PollEvent"};
    Function<decltype(SDL_QueryTexture)> queryTexture{this, "SDL_QueryTexture"};
    Function<decltype(SDL_Quit)> quit{this, "SDL_Quit"};
    Function<decltype(SDL_QuitSubSystem)> quitSubSystem{this, "SDL_QuitSubSystem"};
    Function<decltype(SDL_RWFromConstMem)> rwFromConstMem{this, "SDL_RWFromConstMem"};
    Function<decltype(SDL_RWFromMem)> rwFromMem{this, "SDL_RWFromMem"};
    Function<decltype(SDL_RWclose)> rwclose{this, "SDL_RWclose"};
    Function<decltype(SDL_RWtell)> rwtell{this, "SDL_RWtell"};
    Function<decltype(SDL_RenderClear)> renderClear{this, "SDL_RenderClear"};
    Function<decltype(SDL_RenderCopy)> renderCopy{this, "SDL_RenderCopy"};
    Function<decltype(SDL_RenderFillRect)> renderFillRect{this, "SDL_RenderFillRect"};
    Function<decltype(SDL_RenderGeometry)> renderGeometry{this, "SDL_RenderGeometry"};
    Function<decltype(SDL_RenderPresent)> renderPresent{this, "SDL_RenderPresent"};
    Function<decltype(SDL_RenderReadPixels)> renderReadPixels{this, "SDL_RenderReadPixels"};
    Function<decltype(SDL_RenderSetClipRect)> renderSetClipRect{this, "SDL_RenderSetClipRect"};
    Function<decltype(SDL_RenderTargetSupported)> renderTargetSupported{this, "SDL_RenderTargetSupported"};
    Function<decltype(SDL_SetClipboardText)> setClipboardText{this, "SDL_SetClipboardText"};
    Function<decltype(SDL_SetHint)> setHint{this, "SDL_SetHint"};
    Function<decltype(SDL_SetRenderDrawColor)> setRenderDrawColor{this, "SDL_SetRenderDrawColor"};
    Function<decltype(SDL_SetRenderTarget)> setRenderTarget{this, "SDL_SetRenderTarget"};
    Function<decltype(SDL_SetTextureBlendMode)> setTextureBlendMode{this, "SDL_SetTextureBlendMode"};
    Function<decltype(SDL_SetTextureScaleMode)> setTextureScaleMode{this, "SDL_SetTextureScaleMode"};
    Function<decltype(SDL_SetWindowIcon)> setWindowIcon{this, "SDL_SetWindowIcon"};
    Function<decltype(SDL_SetWindowMinimumSize)> setWindowMinimumSize{this, "SDL_SetWindowMinimumSize"};
    Function<decltype(SDL_ShowSimpleMessageBox)> showSimpleMessageBox{this, "SDL_ShowSimpleMessageBox"};
    Function<decltype(SDL_ShowWindow)> showWindow{this, "SDL_ShowWindow"};
    Function<decltype(SDL_UnlockSurface)> unlockSurface{this, "SDL_UnlockSurface"};
    Function<decltype(SDL_UpdateTexture)> updateTexture{this, "SDL_UpdateTexture"};
    Function<decltype(SDL_UpdateWindowSurfaceRects)> updateWindowSurfaceRects{this, "SDL_UpdateWindowSurfaceRects"};
    Function<decltype(SDL_WaitEventTimeout)> waitEventTimeout{this, "SDL_WaitEventTimeout"};
    Function<decltype(SDL_free)> free{this, "SDL_free"};
    Function<decltype(SDL_getenv)> getenv{this, "SDL_getenv"};
};

// Each forwarder comes through here, so whichever SDL function is called first may be the one that
// waits for the library to load, or that throws when it is missing.
const Video& TheVideo()
{
    return FunctionsOf<Video>("libSDL2-2.0.so.0");
}

}

void LoadVideoLibrary()
{
    // The table itself is not needed here: asking for it is what loads the library.
    TheVideo();
}

}

// The engine calls SDL by its own names, and these pass each call on to the library once it is loaded.
extern "C"
{

    // This and the other definitions must keep the signatures that SDL.h declares, as two C
    // functions of one name cannot differ in their parameters. Each calls the member of `Video`;
    // calling the SDL name instead would lead back into the same forwarder without end.
    int SDL_ConvertPixels(int width, int height, Uint32 src_format, const void* src, int src_pitch, Uint32 dst_format,
                          void* dst, int dst_pitch)
    {
        return Tumbletile::TheVideo().convertPixels(width, height, src_format, src, src_pitch, dst_format, dst,
                                                    dst_pitch);
    }

    // The result is a new surface, so the caller has to free both it and `src`.
    SDL_Surface* SDL_ConvertSurfaceFormat(SDL_Surface* src, Uint32 pixel_format, Uint32 flags)
    {
        return Tumbletile::TheVideo().convertSurfaceFormat(src, pixel_format, flags);
    }

    // The surface uses `pixels` in place, without a copy, so that memory must outlive the surface,
    // and freeing the surface does not free it.
    SDL_Surface* SDL_CreateRGBSurfaceWithFormatFrom(void* pixels, int width, int height, int depth, int pitch,
                                                    Uint32 format)
    {
        return Tumbletile::TheVideo().createRGBSurfaceWithFormatFrom(pixels, width, height, depth, pitch, format);
    }

    // An index of -1 lets SDL take the first driver that fits the flags. Null means failure, with
    // the reason in SDL_GetError.
    SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags)
    {
        return Tumbletile::TheVideo().createRenderer(window, index, flags);
    }

    // The texture belongs to this renderer and cannot be drawn with another.
    SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h)
    {
        return Tumbletile::TheVideo().createTexture(renderer, format, access, w, h);
    }

    SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags)
    {
        return Tumbletile::TheVideo().createWindow(title, x, y, w, h, flags);
    }

    // The renderer's remaining textures go with it, so pointers to them must not be used
    // afterwards.
    void SDL_DestroyRenderer(SDL_Renderer* renderer)
    {
        Tumbletile::TheVideo().destroyRenderer(renderer);
    }

    void SDL_DestroyTexture(SDL_Texture* texture)
    {
        Tumbletile::TheVideo().destroyTexture(texture);
    }

    void SDL_DestroyWindow(SDL_Window* window)
    {
        Tumbletile::TheVideo().destroyWindow(window);
    }

    // `color` is a pixel in the surface's own format, as SDL_MapRGB makes it. A null `rect` fills
    // the whole surface.
    int SDL_FillRect(SDL_Surface* dst, const SDL_Rect* rect, Uint32 color)
    {
        return Tumbletile::TheVideo().fillRect(dst, rect, color);
    }

    void SDL_FreeSurface(SDL_Surface* surface)
    {
        Tumbletile::TheVideo().freeSurface(surface);
    }

    // The pointer has to be cast to the function's true type before it is called.
    void* SDL_GL_GetProcAddress(const char* proc)
    {
        return Tumbletile::TheVideo().glGetProcAddress(proc);
    }

    // The caller owns the text and hands it back to SDL_free, as `ReadClipboard` in the input code
    // does through its unique_ptr.
    char* SDL_GetClipboardText()
    {
        return Tumbletile::TheVideo().getClipboardText();
    }

    int SDL_GetDisplayUsableBounds(int displayIndex, SDL_Rect* rect)
    {
        return Tumbletile::TheVideo().getDisplayUsableBounds(displayIndex, rect);
    }

    // The text belongs to SDL and a later error may overwrite it, so it has to be copied if it is
    // to last. When the library itself is missing, this throws like the other forwarders instead
    // of giving a reason.
    const char* SDL_GetError()
    {
        return Tumbletile::TheVideo().getError();
    }

    int SDL_GetRendererInfo(SDL_Renderer* renderer, SDL_RendererInfo* info)
    {
        return Tumbletile::TheVideo().getRendererInfo(renderer, info);
    }

    // Counts pixels, which may be more than the window's size in screen coordinates.
    int SDL_GetRendererOutputSize(SDL_Renderer* renderer, int* w, int* h)
    {
        return Tumbletile::TheVideo().getRendererOutputSize(renderer, w, h);
    }

    // Measured in screen coordinates, as mouse events are. On a display scaled by 2, a window of
    // 800 by 600 here may have 1600 by 1200 pixels.
    void SDL_GetWindowSize(SDL_Window* window, int* w, int* h)
    {
        Tumbletile::TheVideo().getWindowSize(window, w, h);
    }

    void SDL_GetWindowSizeInPixels(SDL_Window* window, int* w, int* h)
    {
        Tumbletile::TheVideo().getWindowSizeInPixels(window, w, h);
    }

    // The window owns this surface, so it must not be freed. A resize makes it invalid, and it has
    // to be asked for again.
    SDL_Surface* SDL_GetWindowSurface(SDL_Window* window)
    {
        return Tumbletile::TheVideo().getWindowSurface(window);
    }

    int SDL_Init(Uint32 flags)
    {
        return Tumbletile::TheVideo().init(flags);
    }

    // Subsystems are counted: each successful start needs its own SDL_QuitSubSystem before the
    // subsystem really stops.
    int SDL_InitSubSystem(Uint32 flags)
    {
        return Tumbletile::TheVideo().initSubSystem(flags);
    }

    // SDL_TRUE means that the two overlap. For 10 by 10 squares at (0, 0) and (6, 4), `result` is
    // at (6, 4), 4 wide and 6 high.
    SDL_bool SDL_IntersectRect(const SDL_Rect* A, const SDL_Rect* B, SDL_Rect* result)
    {
        return Tumbletile::TheVideo().intersectRect(A, B, result);
    }

    // Pixels of a surface that needs locking may be touched only between this and
    // SDL_UnlockSurface.
    int SDL_LockSurface(SDL_Surface* surface)
    {
        return Tumbletile::TheVideo().lockSurface(surface);
    }

    // The packed pixel suits only `format`. Where that has an alpha channel, the colour comes out
    // opaque.
    Uint32 SDL_MapRGB(const SDL_PixelFormat* format, Uint8 r, Uint8 g, Uint8 b)
    {
        return Tumbletile::TheVideo().mapRGB(format, r, g, b);
    }

    // Success says that the address was handed on, not that a page has opened.
    int SDL_OpenURL(const char* url)
    {
        return Tumbletile::TheVideo().openURL(url);
    }

    // Returns 1 with an event and 0 when the queue is empty, so a loop on the result drains the
    // queue.
    int SDL_PollEvent(SDL_Event* event)
    {
        return Tumbletile::TheVideo().pollEvent(event);
    }

    int SDL_QueryTexture(SDL_Texture* texture, Uint32* format, int* access, int* w, int* h)
    {
        return Tumbletile::TheVideo().queryTexture(texture, format, access, w, h);
    }

    // If nothing has called SDL before, even this call loads the library first.
    void SDL_Quit()
    {
        Tumbletile::TheVideo().quit();
    }

    void SDL_QuitSubSystem(Uint32 flags)
    {
        Tumbletile::TheVideo().quitSubSystem(flags);
    }

    // The stream reads `mem` in place, so the memory has to stay until SDL_RWclose.
    SDL_RWops* SDL_RWFromConstMem(const void* mem, int size)
    {
        return Tumbletile::TheVideo().rwFromConstMem(mem, size);
    }

    // Writes go straight into `mem` and stop at `size`, so the buffer has to be big enough from
    // the start.
    SDL_RWops* SDL_RWFromMem(void* mem, int size)
    {
        return Tumbletile::TheVideo().rwFromMem(mem, size);
    }

    // Frees the stream, whose pointer is then dead, but not the memory that a memory stream was
    // made from.
    int SDL_RWclose(SDL_RWops* context)
    {
        return Tumbletile::TheVideo().rwclose(context);
    }

    // After 120 bytes written from the start of a stream this gives 120, so the length has to be
    // asked for before the stream is closed.
    Sint64 SDL_RWtell(SDL_RWops* context)
    {
        return Tumbletile::TheVideo().rwtell(context);
    }

    // Fills the whole target with the draw colour, whatever clip rectangle is set.
    int SDL_RenderClear(SDL_Renderer* renderer)
    {
        return Tumbletile::TheVideo().renderClear(renderer);
    }

    // A null `srcrect` means the whole texture and a null `dstrect` the whole target. Where the
    // sizes differ, the picture is stretched.
    int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect, const SDL_Rect* dstrect)
    {
        return Tumbletile::TheVideo().renderCopy(renderer, texture, srcrect, dstrect);
    }

    int SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect)
    {
        return Tumbletile::TheVideo().renderFillRect(renderer, rect);
    }

    // Three indices make a triangle, so a quad takes 4 vertices and 6 indices. With null `indices`
    // the vertices are taken in order.
    int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int num_vertices,
                           const int* indices, int num_indices)
    {
        return Tumbletile::TheVideo().renderGeometry(renderer, texture, vertices, num_vertices, indices, num_indices);
    }

    // What the back buffer holds afterwards is undefined, so the next frame has to be drawn in
    // full.
    void SDL_RenderPresent(SDL_Renderer* renderer)
    {
        Tumbletile::TheVideo().renderPresent(renderer);
    }

    // Has to come before SDL_RenderPresent to read the frame just drawn. `pitch` counts bytes: a
    // row of 100 pixels of 4 bytes needs at least 400.
    int SDL_RenderReadPixels(SDL_Renderer* renderer, const SDL_Rect* rect, Uint32 format, void* pixels, int pitch)
    {
        return Tumbletile::TheVideo().renderReadPixels(renderer, rect, format, pixels, pitch);
    }

    // A null `rect` turns clipping off.
    int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect)
    {
        return Tumbletile::TheVideo().renderSetClipRect(renderer, rect);
    }

    SDL_bool SDL_RenderTargetSupported(SDL_Renderer* renderer)
    {
        return Tumbletile::TheVideo().renderTargetSupported(renderer);
    }

    int SDL_SetClipboardText(const char* text)
    {
        return Tumbletile::TheVideo().setClipboardText(text);
    }

    // Some hints are read only while a window, renderer or subsystem is being made, so they have
    // to be set before that.
    SDL_bool SDL_SetHint(const char* name, const char* value)
    {
        return Tumbletile::TheVideo().setHint(name, value);
    }

    // Applies to later clears and filled rectangles, not to copied textures.
    int SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a)
    {
        return Tumbletile::TheVideo().setRenderDrawColor(renderer, r, g, b, a);
    }

    // Null leads drawing back to the window. Another target must have been created with
    // SDL_TEXTUREACCESS_TARGET.
    int SDL_SetRenderTarget(SDL_Renderer* renderer, SDL_Texture* texture)
    {
        return Tumbletile::TheVideo().setRenderTarget(renderer, texture);
    }

    int SDL_SetTextureBlendMode(SDL_Texture* texture, SDL_BlendMode blendMode)
    {
        return Tumbletile::TheVideo().setTextureBlendMode(texture, blendMode);
    }

    int SDL_SetTextureScaleMode(SDL_Texture* texture, SDL_ScaleMode scaleMode)
    {
        return Tumbletile::TheVideo().setTextureScaleMode(texture, scaleMode);
    }

    // SDL keeps its own copy of the picture, so the caller may free `icon` afterwards.
    void SDL_SetWindowIcon(SDL_Window* window, SDL_Surface* icon)
    {
        Tumbletile::TheVideo().setWindowIcon(window, icon);
    }

    void SDL_SetWindowMinimumSize(SDL_Window* window, int min_w, int min_h)
    {
        Tumbletile::TheVideo().setWindowMinimumSize(window, min_w, min_h);
    }

    // Works without SDL_Init and with a null `window`, so it can also report a failure to start,
    // provided that the library loads.
    int SDL_ShowSimpleMessageBox(Uint32 flags, const char* title, const char* message, SDL_Window* window)
    {
        return Tumbletile::TheVideo().showSimpleMessageBox(flags, title, message, window);
    }

    void SDL_ShowWindow(SDL_Window* window)
    {
        Tumbletile::TheVideo().showWindow(window);
    }

    void SDL_UnlockSurface(SDL_Surface* surface)
    {
        Tumbletile::TheVideo().unlockSurface(surface);
    }

    // `pitch` is the distance in bytes between rows of `pixels`, which may be more than the width
    // of `rect` takes up.
    int SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch)
    {
        return Tumbletile::TheVideo().updateTexture(texture, rect, pixels, pitch);
    }

    // Shows only the given rectangles of the window's surface, so anything changed outside them
    // stays unseen.
    int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int numrects)
    {
        return Tumbletile::TheVideo().updateWindowSurfaceRects(window, rects, numrects);
    }

    // `timeout` is in milliseconds. A result of 0 means that none came in time, and `event` then
    // holds nothing to act on.
    int SDL_WaitEventTimeout(SDL_Event* event, int timeout)
    {
        return Tumbletile::TheVideo().waitEventTimeout(event, timeout);
    }

    // Memory that SDL allocated has to return to SDL's allocator, which need not be the program's
    // own. As a function with an address here, this can also serve as a deleter.
    void SDL_free(void* mem)
    {
        Tumbletile::TheVideo().free(mem);
    }

    // Null when the variable is not set. The text belongs to the environment and must not be
    // freed.
    char* SDL_getenv(const char* name)
    {
        return Tumbletile::TheVideo().getenv(name);
    }
}
