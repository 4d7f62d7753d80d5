#pragma once

#include "engine/scene/component.h"
#include "kit/text.h"

namespace Tumbletile::Kit
{

/// Keeps the label on its object in the player's language, for as long as nobody writes another text into the label.
class LocalizedLabel final : public Component
{
public:
    void Show(Text text);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Translate();

    Text _text;
    std::string _shown;
};

}
