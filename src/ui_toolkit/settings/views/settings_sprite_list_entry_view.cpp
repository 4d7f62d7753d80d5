#include "ui_toolkit/settings/views/settings_sprite_list_entry_view.h"

#include "ui_toolkit/audio/button_sounds.h"
#include "ui_toolkit/settings/entries/settings_list_entries.h"

namespace Tumbletile
{

void SettingsSpriteListEntryView::OnSpriteClicked()
{
    PlayActionButtonSound();
    const auto count = static_cast<int>(EntryAs<SettingsSpriteListEntry>().GetSprites().size());
    ShowSprite(count > 0 ? (_spriteIndex + 1) % count : 0);
    Save();
}

void SettingsSpriteListEntryView::ShowSprite(int index)
{
    _spriteIndex = index;
    if (const auto sprites = EntryAs<SettingsSpriteListEntry>().GetSprites(); index >= 0 && index < std::ssize(sprites))
        _img->SetSprite(sprites[index]);
}

}
