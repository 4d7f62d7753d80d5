/*
 * Paints each frame into a canvas texture and copies that to the window. `DrawFrame` sets the
 * order: build the list, bring the atlas pages up to date, find the areas that differ from the
 * frame shown before, paint those into the canvas, then show it. The painting takes one of two
 * ways, chosen once in the constructor: SDL draws the triangles with a texture for each page, or
 * `SoftwareBackend` paints a bitmap whose changed areas are uploaded. Areas count y from the
 * bottom and SDL counts rows from the top, so both ways flip them.
 */
#include "engine/render/sdl_backend.h"

#include "engine/render/screen.h"
#include "runtime/exception.h"

#include <SDL.h>
#include <cmath>

namespace Tumbletile
{

namespace
{

constexpr Color BarColor = Color::Hex(0x10163A);

SDL_Color ToSdl(Color color)
{
    // Adding 0.5 rounds to the nearest: a channel of 0.5 becomes 127.5 + 0.5 = 128.
    auto byte = [](float channel) { return static_cast<Uint8>(Math::Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Vector2Int SizeOf(SDL_Texture* texture)
{
    Vector2Int size;
    SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    return size;
}

// Ignores the colour's alpha: a background has to cover what was there.
void SetDrawColor(SDL_Renderer* renderer, Color color)
{
    const SDL_Color bytes = ToSdl(color);
    SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, SDL_ALPHA_OPAQUE);
}

Owned<SDL_Texture> MakeTexture(SDL_Renderer* renderer, Vector2Int size, SDL_TextureAccess access)
{
    auto texture =
        Own<SDL_DestroyTexture>(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, size.x, size.y));
    if (!texture)
        throw InvalidOperationException(std::string("Cannot make a texture: ") + SDL_GetError());
    return texture;
}

/// The same pixels counted from the upper edge, as SDL does.
SDL_Rect FromTop(Rect area, Vector2Int size)
{
    // An area from y 100 to 150 on a screen 960 high starts at row 960 - 150 = 810. The casts cut
    // fractions off, so areas should lie on whole pixels.
    return {static_cast<int>(area.x), size.y - static_cast<int>(area.YMax()), static_cast<int>(area.width),
            static_cast<int>(area.height)};
}

}

SdlBackend::SdlBackend(SDL_Renderer* renderer, SoftwarePainter painter)
    : _renderer(Own<SDL_DestroyRenderer>(renderer)), _canvas(nullptr, SDL_DestroyTexture)
{
    if (!_renderer)
        throw InvalidOperationException(std::string("Cannot draw: ") + SDL_GetError());
    SDL_RendererInfo info;
    const bool software = SDL_GetRendererInfo(Handle(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Without render targets SDL cannot paint the canvas, so this holds whichever painter was
    // asked for.
    if ((software && painter == SoftwarePainter::Ours) || !SDL_RenderTargetSupported(Handle()))
        _software.emplace();
}

// The textures go before the renderer that made them.
SdlBackend::~SdlBackend()
{
    _canvas.reset();
    _textures.clear();
}

bool SdlBackend::DrawFrame(Vector2Int corner)
{
    const DrawList& list = _frames.Build();
    const Vector2Int size = {Screen::Width(), Screen::Height()};
    const std::vector<RepaintedArea> repainted = _software ? _software->UpdatePages(GetAtlas()) : UpdateTextures();
    // A missing canvas, or one of another size, has no pixels to build on, so the whole frame must
    // count as changed. This has to come before `Update`, which works out the areas.
    if (!_canvas || SizeOf(_canvas.get()) != size)
        _shown.Forget();
    _painted = _shown.Update(list, corner, size, repainted, PagePainter::IsFrameReady(GetAtlas()));
    if (_painted.empty())
        return false;
    PaintCanvas(list, size, _painted);

    const SDL_Rect screen = {corner.x, corner.y, size.x, size.y};
    SetDrawColor(Handle(), BarColor);
    // The window is drawn whole even if little of the canvas changed, since SDL does not promise
    // to keep its pixels after a present. The clear also gives the bars around the screen their
    // colour.
    SDL_RenderClear(Handle());
    SDL_RenderCopy(Handle(), _canvas.get(), nullptr, &screen);
    return true;
}

Bitmap SdlBackend::ReadCanvas()
{
    if (!_canvas)
        return {};
    // The canvas is a streaming texture here, which cannot be a render target to read from; the
    // bitmap holds the same pixels.
    if (_software)
        return _softwareFrame;
    const Vector2Int size = SizeOf(_canvas.get());
    Bitmap picture = Bitmap::Blank(size);
    // SDL reads from the current target, so the canvas becomes it for the reading, and the window
    // is put back afterwards.
    SDL_SetRenderTarget(Handle(), _canvas.get());
    SDL_RenderReadPixels(Handle(), nullptr, SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(), size.x * 4);
    SDL_SetRenderTarget(Handle(), nullptr);
    return picture;
}

SDL_Texture* SdlBackend::CanvasOf(Vector2Int size)
{
    if (_canvas && SizeOf(_canvas.get()) == size)
        return _canvas.get();
    // Emptied first: if making the new one throws, the next `DrawFrame` finds no canvas and starts
    // whole.
    _canvas.reset();
    _canvas = MakeTexture(Handle(), size, _software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET);
    // The canvas replaces what is under it, whatever its alpha.
    SDL_SetTextureBlendMode(_canvas.get(), SDL_BLENDMODE_NONE);
    return _canvas.get();
}

void SdlBackend::PaintCanvas(const DrawList& list, Vector2Int size, std::span<const Rect> areas)
{
    SDL_Texture* canvas = CanvasOf(size);
    if (_software)
    {
        // The bitmap lasts from frame to frame, because pixels outside `areas` are not painted
        // again.
        if (_softwareFrame.width != size.x || _softwareFrame.height != size.y)
            _softwareFrame = Bitmap::Blank(size);
        _software->PaintAreas(list, _softwareFrame, areas);
        for (const Rect area : areas)
        {
            const SDL_Rect pixels = FromTop(area, size);
            // Row 810, column 20 of a bitmap 540 wide is pixel 810 * 540 + 20 = 437420. The pitch
            // below stays that of the whole bitmap, as the area is a window into its rows.
            const std::uint32_t* first = _softwareFrame.pixels.data() + pixels.y * size.x + pixels.x;
            SDL_UpdateTexture(canvas, &pixels, first, size.x * 4);
        }
        return;
    }

    if (SDL_SetRenderTarget(Handle(), canvas) != 0)
        throw InvalidOperationException(std::string("Cannot draw on a texture: ") + SDL_GetError());
    for (const Rect area : areas)
    {
        const SDL_Rect pixels = FromTop(area, size);
        // A triangle that overlaps the area may reach beyond it, and would there be blended a
        // second time over pixels that are kept.
        SDL_RenderSetClipRect(Handle(), &pixels);
        SetDrawColor(Handle(), list.Background());
        // Wipes the old picture from the area, which the blended triangles would otherwise add to.
        SDL_RenderFillRect(Handle(), &pixels);
        DrawBatches(list, Vector2{0, static_cast<float>(size.y)}, area);
    }
    SDL_RenderSetClipRect(Handle(), nullptr);
    // Otherwise the clear and the copy in `DrawFrame` would go to the canvas instead of the
    // window.
    SDL_SetRenderTarget(Handle(), nullptr);
}

std::vector<RepaintedArea> SdlBackend::UpdateTextures()
{
    std::vector<RepaintedArea> repainted;
    std::erase_if(_textures, [&](const auto& item) { return !GetAtlas().HasPage(item.first); });
    // While an earlier frame is on show, it can stand until the pictures are ready; with none,
    // they are needed at once.
    const auto finish = _shown.IsShowing() && _canvas ? PagePainter::Finish::WhenReady : PagePainter::Finish::Now;
    for (const auto& [page, textureSize, corner, bitmap] : _painter.Paint(GetAtlas(), finish))
    {
        const SDL_Rect area = {corner.x, corner.y, bitmap.width, bitmap.height};
        SDL_UpdateTexture(TextureOf(page, textureSize), &area, bitmap.pixels.data(), bitmap.width * 4);
        const Vector2 pageSize = textureSize.ToFloat();
        // The area as fractions of the page: 256 pixels from 512 on a page 1024 wide become 0.25
        // from 0.5.
        repainted.push_back(
            {page,
             {corner.x / pageSize.x, corner.y / pageSize.y, bitmap.width / pageSize.x, bitmap.height / pageSize.y}});
    }
    return repainted;
}

SDL_Texture* SdlBackend::TextureOf(int page, Vector2Int size)
{
    // A page whose size has changed gets a new texture; `insert_or_assign` below then destroys the
    // old one.
    if (const auto found = _textures.find(page); found != _textures.end() && SizeOf(found->second.get()) == size)
        return found->second.get();

    auto texture = MakeTexture(Handle(), size, SDL_TEXTUREACCESS_STATIC);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return _textures.insert_or_assign(page, std::move(texture)).first->second.get();
}

// `lowerLeft` is where the list's origin falls in SDL's pixels, so y is subtracted from it.
// Batches are drawn in the list's order, as later ones blend over earlier ones.
void SdlBackend::DrawBatches(const DrawList& list, Vector2 lowerLeft, Rect area)
{
    std::vector<SDL_Vertex> vertices;
    const auto corner = [&](int index) -> const DrawList::Vertex& { return list.Vertices()[list.Indices()[index]]; };
    for (const DrawList::Batch& batch : list.Batches())
    {
        vertices.clear();
        for (int first = batch.firstIndex; first < batch.firstIndex + batch.indexCount; first += 3)
        {
            const Vector2 a = corner(first).position;
            const Vector2 b = corner(first + 1).position;
            const Vector2 c = corner(first + 2).position;
            // Tests the triangle's bounding box, so one that merely comes near may pass; the clip
            // rectangle cuts it.
            if (!area.Overlaps(Rect::FromMinMax(Min(Min(a, b), c), Max(Max(a, b), c))))
                continue;
            for (int index = first; index < first + 3; ++index)
            {
                const DrawList::Vertex& vertex = corner(index);
                // SDL fails the whole call if a texture coordinate lies even slightly outside 0 to
                // 1.
                vertices.push_back({{lowerLeft.x + vertex.position.x, lowerLeft.y - vertex.position.y},
                                    ToSdl(vertex.color),
                                    {Math::Clamp01(vertex.uv.x), Math::Clamp01(vertex.uv.y)}});
            }
        }
        if (vertices.empty())
            continue;
        // `at` throws for a page without a texture, so `UpdateTextures` must have run for this
        // list.
        SDL_Texture* texture = _textures.at(batch.page).get();
        // The blend mode belongs to the texture, and two batches may share a page but not a mode,
        // so it is set before each draw.
        SDL_SetTextureBlendMode(texture, batch.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(Handle(), texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    }
}

}
