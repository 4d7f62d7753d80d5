#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/node.h"
#include "kit/palette.h"

namespace Tumbletile
{

/// One gift inside a row of the rewarded-video machine.
class DailyRewardItem final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Image> itemImage;
        Ref<Ui::Label> itemAmount;
    };

    explicit DailyRewardItem(Wiring wiring) : _ui(std::move(wiring)) {}

    void Setup(Sprite sprite, const std::string& amount) const;
    void SetAmountOnLanguageChange(const std::string& amount) const;
    /// The amount's outline follows the row's look.
    void SetTextMaterial(Tone tone) const;

private:
    Wiring _ui;
};

Ref<DailyRewardItem> BuildDailyRewardItem(Ui::Node parent);

}
