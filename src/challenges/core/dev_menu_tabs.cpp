#include "challenges/core/dev_menu_tabs.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

#include <algorithm>

namespace Tumbletile
{

void DevMenuTabs::OnCreate()
{
    _ui.toggle->OnClick.Add(this, [this] { ShowTabs(!_shown); });
}

void DevMenuTabs::Add(const Ref<SceneObject>& tab)
{
    _tabs.push_back(tab->GetOrAdd<Ui::CanvasGroup>());
    ShowTabs(_shown);
}

void DevMenuTabs::ShowTabs(bool shown)
{
    _shown = shown;
    for (const auto& tab : _tabs)
    {
        tab->SetAlpha(shown ? 1 : 0);
        tab->SetBlocksRaycasts(shown);
    }
}

void DevMenuTabs::OnUpdate()
{
    const bool anyMenu =
        std::ranges::any_of(_tabs, [](const auto& tab) { return tab->Owner()->Parent()->ActiveSelf(); });
    if (_ui.face->ActiveSelf() != anyMenu)
        _ui.face->SetActive(anyMenu);
}

}
