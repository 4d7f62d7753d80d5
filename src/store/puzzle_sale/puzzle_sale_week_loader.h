#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Tumbletile
{

/// Loads the puzzle sale's picture of a calendar week, one of 52 packaged with the game. One sits on the sale's root.
class PuzzleSaleWeekLoader final : public Component
{
public:
    static constexpr int Weeks = 52;

    /// Empty while no loaded scene has one.
    static Ref<PuzzleSaleWeekLoader> Instance();

    /// Week 0 stands for the present one; the others are taken into 1 to 52.
    static std::string PathOfWeek(int weekIndex, int currentWeek);

    void LoadSpriteForWeek(int weekIndex);

    /// Waits, a frame at a time, until a picture has loaded. A picture that fails to load keeps it waiting.
    Task<Sprite> GetWeeklySprite();
    bool SpriteLoaded() const { return _spriteLoaded; }

private:
    Sprite _weeklySprite;
    bool _spriteLoaded = false;
};

}
