#pragma once

#include "engine/ui/layout.h"

namespace Tumbletile
{

/// Lays its rectangle out anew a frame after it is enabled or the language changes, when all texts have been set.
class ForceUpdateLayoutOnLocalizationUpdate final : public Ui::Element
{
public:
    void OnCreate() override;
    void OnEnable() override { Rebuild().Forget(); }

private:
    Task<> Rebuild();
};

}
