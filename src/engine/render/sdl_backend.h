#pragma once

#include "engine/render/frame_builder.h"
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
/// renderer, `SoftwareBackend` paints the frame and SDL merely shows it.
class SdlBackend
{
public:
    /// Takes the renderer over. Throws `InvalidOperationException` with SDL's reason when it is null.
    explicit SdlBackend(SDL_Renderer* renderer);

    SDL_Renderer* Handle() const { return _renderer.get(); }
    Atlas& GetAtlas() { return _frames.GetAtlas(); }

    /// Whether some picture is not yet as sharp as it will be.
    bool WantsAnotherFrame() { return GetAtlas().WantsAnotherFrame() || _painter.IsBusy(); }

    /// Draws the world with the screen's upper left corner at `corner`. Returns false, having drawn nothing, when the
    /// picture would be the one drawn last: a change that does not show, such as a hidden label's, costs no painting.
    bool DrawFrame(Vector2Int corner);

    /// Makes the next frame draw, for a window whose picture was lost.
    void ForgetShown() { _shown.reset(); }

private:
    /// What the last frame drew.
    struct Shown
    {
        Vector2Int corner;
        Color background;
        std::vector<DrawList::Vertex> vertices;
        std::vector<int> indices;
        std::vector<DrawList::Batch> batches;
    };

    bool IsShown(const DrawList& list, Vector2Int corner);
    void UpdateTextures();
    SDL_Texture* TextureOf(int page, Vector2Int size);
    void DrawBatches(const DrawList& list, Vector2 lowerLeft);
    void ShowPainted(const Bitmap& frame, const SDL_Rect& screen);

    Owned<SDL_Renderer> _renderer;
    std::map<int, Owned<SDL_Texture>> _textures;
    std::optional<SoftwareBackend> _software;
    FrameBuilder _frames;
    PagePainter _painter;
    std::optional<Shown> _shown;
};

}
