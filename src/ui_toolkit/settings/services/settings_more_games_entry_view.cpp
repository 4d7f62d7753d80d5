/*
 * Builds the more-games row and handles its opening and its tap. The icon handler refreshes the
 * picture before each showing, and a tap goes straight to the mini store without passing through
 * the entry's save.
 */
#include "ui_toolkit/settings/services/settings_more_games_entry_view.h"

#include "platform/cross_promotion/a_featured_icon_handler.h"
#include "ui_toolkit/helpers/log_failure.h"
#include "ui_toolkit/settings/services/settings_more_games_entry.h"
#include "ui_toolkit/settings/settings_template.h"

namespace Tumbletile
{

void SettingsMoreGamesEntryView::OnBeforeShow()
{
    if (_settingsFeaturedIconHandler)
        _settingsFeaturedIconHandler->RefreshIcon();
    SettingsSpriteListEntryView::OnBeforeShow();
}

void SettingsMoreGamesEntryView::OnSpriteClicked()
{
    LogFailure([this] { LaunchMoreGames(*this); });
}

Ref<SettingsEntryView> BuildMoreGamesRow(Ui::Node parent)
{
    const SettingsRow row = BuildSettingsRow(parent, "MoreGames", RowKind::Button);
    const Ui::Node featured = Kit::Icon(row.line, "icons/gift", 96);
    BuildRowArrow(row.line);
    // The same icon node is the row's image and the home of its handler, so the handler draws
    // where the row expects its sprite.
    return row.root.Add<SettingsMoreGamesEntryView>(
        row.parts, featured, featured.Add<SettingsFeaturedIconHandler>(featured.Get<Ui::Image>()));
}

}
