#include "engine/render/sdl_backend.h"

#include "engine/render/screen.h"
#include "runtime/exception.h"

#include <SDL.h>
#include <cstring>

namespace Tumbletile
{

namespace
{

constexpr Color BarColor = Color::Hex(0x10163A);

SDL_Color ToSdl(Color color)
{
    auto byte = [](float channel) { return static_cast<Uint8>(Math::Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Vector2Int SizeOf(SDL_Texture* texture)
{
    Vector2Int size;
    SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    return size;
}

void SetDrawColor(SDL_Renderer* renderer, Color color)
{
    const SDL_Color bytes = ToSdl(color);
    SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, SDL_ALPHA_OPAQUE);
}

/// Compared as bytes: the records have no padding, and a value that is not a number equals itself.
template <class T>
bool SameBytes(std::span<const T> list, const std::vector<T>& shown)
{
    return list.size() == shown.size() && std::memcmp(list.data(), shown.data(), list.size_bytes()) == 0;
}

Owned<SDL_Texture> MakeTexture(SDL_Renderer* renderer, Vector2Int size)
{
    auto texture = Own<SDL_DestroyTexture>(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    if (!texture)
        throw InvalidOperationException(std::string("Cannot make a texture: ") + SDL_GetError());
    return texture;
}

}

SdlBackend::SdlBackend(SDL_Renderer* renderer) : _renderer(Own<SDL_DestroyRenderer>(renderer))
{
    if (!_renderer)
        throw InvalidOperationException(std::string("Cannot draw: ") + SDL_GetError());
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(Handle(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0)
        _software.emplace();
}

bool SdlBackend::IsShown(const DrawList& list, Vector2Int corner)
{
    return _shown && _shown->corner == corner && _shown->background == list.Background() && !GetAtlas().HasUploads() &&
           !_painter.IsBusy() && SameBytes(list.Vertices(), _shown->vertices) &&
           SameBytes(list.Indices(), _shown->indices) && SameBytes(list.Batches(), _shown->batches);
}

bool SdlBackend::DrawFrame(Vector2Int corner)
{
    const DrawList& list = _frames.Build();
    if (IsShown(list, corner))
        return false;
    _shown = {corner,
              list.Background(),
              {list.Vertices().begin(), list.Vertices().end()},
              {list.Indices().begin(), list.Indices().end()},
              {list.Batches().begin(), list.Batches().end()}};
    const SDL_Rect screen = {corner.x, corner.y, Screen::Width(), Screen::Height()};
    const bool hasBars = corner != Vector2Int::Zero();
    SetDrawColor(Handle(), hasBars ? BarColor : list.Background());
    SDL_RenderClear(Handle());
    if (_software)
    {
        ShowPainted(_software->Paint(list, GetAtlas(), {screen.w, screen.h}), screen);
        return true;
    }

    if (hasBars)
    {
        SetDrawColor(Handle(), list.Background());
        SDL_RenderFillRect(Handle(), &screen);
    }
    UpdateTextures();
    DrawBatches(list, Vector2Int{screen.x, screen.y + screen.h}.ToFloat());
    return true;
}

void SdlBackend::ShowPainted(const Bitmap& frame, const SDL_Rect& screen)
{
    const auto texture = MakeTexture(Handle(), {frame.width, frame.height});
    SDL_UpdateTexture(texture.get(), nullptr, frame.pixels.data(), frame.width * 4);
    SDL_RenderCopy(Handle(), texture.get(), nullptr, &screen);
}

void SdlBackend::UpdateTextures()
{
    std::erase_if(_textures, [&](const auto& item) { return !GetAtlas().HasPage(item.first); });
    for (const auto& [page, textureSize, corner, bitmap] : _painter.Paint(GetAtlas()))
    {
        const SDL_Rect area = {corner.x, corner.y, bitmap.width, bitmap.height};
        SDL_UpdateTexture(TextureOf(page, textureSize), &area, bitmap.pixels.data(), bitmap.width * 4);
    }
}

SDL_Texture* SdlBackend::TextureOf(int page, Vector2Int size)
{
    if (const auto found = _textures.find(page); found != _textures.end() && SizeOf(found->second.get()) == size)
        return found->second.get();

    auto texture = MakeTexture(Handle(), size);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return _textures.insert_or_assign(page, std::move(texture)).first->second.get();
}

void SdlBackend::DrawBatches(const DrawList& list, Vector2 lowerLeft)
{
    std::vector<SDL_Vertex> vertices;
    for (const DrawList::Batch& batch : list.Batches())
    {
        vertices.clear();
        for (const int index : list.Indices().subspan(batch.firstIndex, batch.indexCount))
        {
            const DrawList::Vertex& vertex = list.Vertices()[index];
            vertices.push_back({{lowerLeft.x + vertex.position.x, lowerLeft.y - vertex.position.y},
                                ToSdl(vertex.color),
                                {Math::Clamp01(vertex.uv.x), Math::Clamp01(vertex.uv.y)}});
        }
        SDL_Texture* texture = _textures.at(batch.page).get();
        SDL_SetTextureBlendMode(texture, batch.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(Handle(), texture, vertices.data(), batch.indexCount, nullptr, 0);
    }
}

}
