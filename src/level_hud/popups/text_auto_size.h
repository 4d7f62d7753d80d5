#pragma once

#include "engine/ui/label.h"

namespace Tumbletile
{

/// Keeps a group of labels at one font size: the one at which the longest text fits.
class TextAutoSize final : public Component
{
public:
    struct Wiring
    {
        std::vector<Ref<Ui::Label>> labels = {};
        float minSize = 18;
        float maxSize = 72;

        /// When off, the longest label is not looked for.
        bool executeOnUpdate = true;
    };

    explicit TextAutoSize(Wiring wiring) : _settings(std::move(wiring)) {}

    void OnUpdate() override;

private:
    void ChooseLongest();

    Wiring _settings;
    Ref<Ui::Label> _longest;
};

}
