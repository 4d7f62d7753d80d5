#pragma once

#include "engine/render/frame_builder.h"
#include "engine/render/frame_damage.h"
#include "engine/render/owned.h"
#include "engine/render/page_painter.h"
#include "engine/render/software_backend.h"

#include <map>
#include <optional>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace Tumbletile
{

/// Draws frames with an SDL renderer, and keeps a texture for each page of the atlas. Where SDL has only its software
/// renderer, or one that cannot draw on a texture, `SoftwareBackend` paints the frame and SDL merely shows it.
///
/// The frame is kept in a texture of its own, and only the part of it that differs from the frame before is painted
/// anew: without a graphics card, a clock that ticks in a corner would otherwise cost the painting of the whole screen.
class SdlBackend
{
public:
    /// Who paints the triangles where SDL has only its software renderer. Elsewhere the renderer always does.
    enum class SoftwarePainter
    {
        Ours,
        Sdl,
    };

    /// Takes the renderer over. Throws `InvalidOperationException` with SDL's reason when it is null.
    explicit SdlBackend(SDL_Renderer* renderer, SoftwarePainter painter = SoftwarePainter::Ours);
    ~SdlBackend();

    SDL_Renderer* Handle() const { return _renderer.get(); }
    Atlas& GetAtlas() { return _frames.GetAtlas(); }

    /// Whether some picture is not yet as sharp as it will be.
    bool WantsAnotherFrame() { return GetAtlas().WantsAnotherFrame() || _painter.IsBusy(); }

    /// Whether the last frame was kept back for pictures that the workers have now painted, waiting for them until
    /// `deadline` (`PagePainter::WaitForWorkers`).
    bool WaitForPictures(std::chrono::steady_clock::time_point deadline)
    {
        return GetAtlas().ShowsUnpainted() && _painter.WaitForWorkers(deadline);
    }

    /// Draws the world with the screen's upper left corner at `corner`. Returns false, having drawn nothing, when the
    /// picture would be the one drawn last: a change that does not show, such as a hidden label's, costs no painting.
    bool DrawFrame(Vector2Int corner);

    /// Makes the next frame draw whole, for a window whose picture was lost.
    void ForgetShown() { _shown.Forget(); }

    /// The screen pixels, y up, that the last frame painted anew.
    std::span<const Rect> LastPaintedAreas() const { return _painted; }

    /// What the screen shows now, read back from the graphics library; empty before the first frame.
    Bitmap ReadCanvas();

private:
    std::vector<RepaintedArea> UpdateTextures();
    SDL_Texture* TextureOf(int page, Vector2Int size);
    SDL_Texture* CanvasOf(Vector2Int size);
    void PaintCanvas(const DrawList& list, Vector2Int size, std::span<const Rect> areas);
    void DrawBatches(const DrawList& list, Vector2 lowerLeft, Rect area);

    Owned<SDL_Renderer> _renderer;
    std::map<int, Owned<SDL_Texture>> _textures;
    std::optional<SoftwareBackend> _software;
    Bitmap _softwareFrame;
    Owned<SDL_Texture> _canvas;
    FrameBuilder _frames;
    PagePainter _painter;
    ShownFrame _shown;
    std::vector<Rect> _painted;
};

}
