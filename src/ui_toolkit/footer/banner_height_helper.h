#pragma once

#include "engine/ui/layout.h"

namespace Tumbletile
{

/// Makes its rectangle a strip as tall as the footer ad, standing on the bottom notch.
class BannerHeightHelper final : public Ui::Element
{
public:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Adjust(int height) const;
};

}
