/*
 * Resolves a text into its label, and again when the language changes or the component is enabled.
 */
#include "kit/localized_label.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace Tumbletile::Kit
{

void LocalizedLabel::Show(Text text)
{
    _text = std::move(text);
    _shown = _text.Resolve();
    Owner()->Get<Ui::Label>()->SetText(_shown);
}

void LocalizedLabel::OnEnable()
{
    OnLanguageChanged().Add(this, &LocalizedLabel::Translate);
    Translate();
}

void LocalizedLabel::OnDisable()
{
    OnLanguageChanged().Remove(this, &LocalizedLabel::Translate);
}

void LocalizedLabel::Translate()
{
    // If the label no longer says what was last shown, someone else wrote it, and it stays.
    if (_text.IsLocalized() && Owner()->Get<Ui::Label>()->Text() == _shown)
        Show(_text);
}

}
