/*
 * Picks the label with the longest text, lets that one size itself, and copies its font size to
 * the others on each update.
 */
#include "level_hud/popups/text_auto_size.h"

#include <algorithm>

namespace Tumbletile
{

void TextAutoSize::OnUpdate()
{
    if (_settings.executeOnUpdate && !_settings.labels.empty())
        ChooseLongest();
    if (!_longest)
        return;
    for (const auto& label : _settings.labels)
    {
        if (label == _longest)
            continue;
        // A label that was the longest before still sizes itself, which would compete with the
        // size set here.
        label->DisableAutoSize();
        label->SetFontSize(_longest->FontSize());
    }
}

void TextAutoSize::ChooseLongest()
{
    const auto length = [](const Ref<Ui::Label>& label) { return label->PlainText().size(); };
    const auto longest = *std::ranges::max_element(_settings.labels, {}, length);
    if (longest == _longest)
        return;
    _longest = longest;
    _longest->SetAutoSize(_settings.minSize, _settings.maxSize);
}

}
