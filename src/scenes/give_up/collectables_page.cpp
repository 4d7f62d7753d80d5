/*
 * Fills a row with at most four views: single collectables first, then groups, then a life and the
 * star in front if there is room. Both kinds of view go into one list, which counts the places
 * taken and passes the page's show and hide calls on to each ICollectableUI. Setup rebuilds the
 * row from nothing, so it can run again for another attempt.
 */
#include "scenes/give_up/collectables_page.h"

#include "foundation/utilities/layout_extensions.h"
#include "metagame/collectables/collectable_data.h"
#include "metagame/collectables/collectable_group_ui.h"
#include "metagame/collectables/collectable_templates.h"
#include "metagame/collectables/collectables_database.h"
#include "metagame/collectables/collectables_manager.h"
#include "metagame/config/game_features.h"
#include "metagame/hub/data_manager.h"

namespace Tumbletile
{

void CollectablesPage::Setup(const std::vector<CollectableData>& collectables)
{
    constexpr std::size_t MaxViews = 4;
    // Reads the list's size at each call, so every view that is added uses up a place.
    const auto hasRoom = [this] { return _collectableUiViews.size() < MaxViews; };
    _collectableUiViews.clear();
    DestroyChildren(*_parts.collectablesParent->Owner());

    const auto plan = CollectableViewsPlan::Of(collectables);
    for (const CollectableData& collectable : plan.single)
    {
        if (hasRoom())
            AddView(collectable.Icon(), collectable.AmountCollected());
    }
    for (const auto& members : plan.groups)
    {
        if (hasRoom())
            AddGroupView(members);
    }

    const auto database = CollectablesManager::CollectablesDatabase();
    const bool costsALife = GameFeatures::LivesEnabled() && !DataManager::Get()->HasUnlimitedLives();
    // Asks for two free places, so that a life never takes the star's. With two views both fit,
    // with three only the star does, and with four neither.
    if (costsALife && _collectableUiViews.size() < MaxViews - 1)
        AddView(database->lifeCollectable->Icon(0), 0)->SetAsFirstSibling();
    // Placed in front after the life, so the row reads star, life, then the collected things.
    if (hasRoom())
        AddView(database->starCollectable->Icon(0), 0)->SetAsFirstSibling();
    // A full row of four is set closer together than a shorter one.
    _parts.collectablesParent->SetSpacing(hasRoom() ? 46 : 30);
}

Ref<SceneObject> CollectablesPage::AddView(const Sprite& icon, int amount)
{
    const auto view = Instantiate(_parts.collectableUITemplate, _parts.collectablesParent->Owner());
    view->Setup(icon, amount, true);
    return _collectableUiViews.emplace_back(view->Owner());
}

// Needs at least one member, as the icon comes from the first. The amount is the total over all of
// them.
void CollectablesPage::AddGroupView(const std::vector<CollectableData>& members)
{
    const auto view = Instantiate(_parts.collectableGroupUITemplate, _parts.collectablesParent->Owner());
    view->Setup(members.front().GroupIcon(), CollectableViewsPlan::TotalCollected(members), true, members);
    _collectableUiViews.push_back(view->Owner());
}

void CollectablesPage::OnAfterPageShow()
{
    for (const auto& view : _collectableUiViews)
        view->Get<ICollectableUI>()->OnShown();
}

void CollectablesPage::OnBeforePageHide()
{
    for (const auto& view : _collectableUiViews)
        view->Get<ICollectableUI>()->OnBeforeHide();
}

Ref<CollectablesPage> BuildCollectablesPage(Ui::Node parent)
{
    const auto page = parent.Child("CollectablesPage");
    return page.Add<CollectablesPage>({
        .collectablesParent = page.Row().Fill(),
        .collectableUITemplate = BuildCollectableView,
        .collectableGroupUITemplate = BuildCollectableGroupView,
    });
}

}
