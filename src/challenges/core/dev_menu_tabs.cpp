#include "challenges/core/dev_menu_tabs.h"

#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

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
    _settledAt.reset();
    for (const auto& tab : _tabs)
    {
        tab->SetAlpha(shown ? 1 : 0);
        tab->SetBlocksRaycasts(shown);
    }
}

void DevMenuTabs::OnUpdate()
{
    // What is looked at here changes only with the world's revision: a menu that comes or goes, and the face moving
    // or the screen changing its size. A menu switched while the screen above it is off changes no revision, but then
    // the face, which lies on that screen too, is off as well, and its coming back moves the revision.
    if (_settledAt == World::Revision())
        return;
    const std::uint64_t before = World::Revision();
    const bool anyMenu =
        std::ranges::any_of(_tabs, [](const auto& tab) { return tab->Owner()->Parent()->ActiveSelf(); });
    if (_ui.face->ActiveSelf() != anyMenu)
        _ui.face->SetActive(anyMenu);
    // The buttons may stand over another part of the screen than the one that slid away with the toggle, which could
    // then no longer fold them.
    if (_shown && !FaceOnScreen())
        ShowTabs(false);
    _settledAt = World::Revision() == before ? std::optional(before) : std::nullopt;
}

bool DevMenuTabs::FaceOnScreen() const
{
    const Rect screen = {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    return _ui.face->ActiveInHierarchy() && Ui::RectTransform::Of(*_ui.face).ScreenRect().Overlaps(screen);
}

}
