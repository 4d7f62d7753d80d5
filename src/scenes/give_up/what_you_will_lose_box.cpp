/*
 * Leads the player through the pages of losses that apply to the attempt. CreateView picks and
 * fills those pages, Show fades the box in and tells the current page that it is visible, and each
 * NextPage moves on until the callback takes over. The index into the active pages and the page
 * view must move together, so both change only in CreateView and NextPage.
 */
#include "scenes/give_up/what_you_will_lose_box.h"

#include "engine/tween/graphic_tweens.h"
#include "engine/ui/page_snapper.h"
#include "engine/ui/scroll_view.h"
#include "events/car_race/car_race_footer.h"
#include "events/car_race/car_race_templates.h"
#include "events/river/river_adventure_footer.h"
#include "events/river/river_templates.h"
#include "kit/kit.h"
#include "scenes/give_up/collectables_page.h"
#include "scenes/streak/streak_templates.h"

namespace Tumbletile
{

void WhatYouWillLoseBox::CreateView(const std::vector<CollectableData>& collectables)
{
    // Also stops a fade that is still running, before the list that its completion reads is
    // rebuilt.
    Hide();
    _activePages.clear();
    for (const auto& page : _parts.whatYouWillLosePages)
    {
        const bool applies = page->CanBeShown();
        // NextPage moves the list and the view by one each, which relies on the view passing over
        // pages that are switched off.
        page->SetActive(applies);
        if (!applies)
            continue;
        page->Setup(collectables);
        _activePages.push_back(page);
    }
    _currentPage = 0;
    _parts.pageSnapView->JumpToPage(0);
    // Swiping would move the view without moving _currentPage.
    _parts.pageSnapView->Owner()->Get<Ui::ScrollView>()->SetHorizontal(false);
}

void WhatYouWillLoseBox::SetCanvasGroupVisibility(bool show)
{
    Tweens::Kill(_parts.canvasGroup);
    _parts.canvasGroup->SetAlpha(show ? 1 : 0);
}

void WhatYouWillLoseBox::AnimateCanvasGroupVisibility(bool show)
{
    Tweens::Kill(_parts.canvasGroup);
    Tweens::Fade(_parts.canvasGroup, show ? 1 : 0, _parts.fadeDuration)
        .SetEase(_parts.fadeEase)
        .SetDelay(0.1f)
        .SetUnscaled()
        .OnComplete([this] {
            // If no page applies, the list is empty and even index 0 is out of range.
            if (_currentPage < _activePages.size())
                _activePages[_currentPage]->OnAfterPageShow();
        });
}

void WhatYouWillLoseBox::NextPage(const std::function<void()>& callbackIfLast)
{
    // Adding on the left avoids size() - 1, which would wrap round for an empty list. With no
    // pages or one, the first call runs the callback; with two, the second does.
    if (_currentPage + 1 >= _activePages.size())
    {
        if (callbackIfLast)
            callbackIfLast();
        return;
    }
    _activePages[_currentPage]->OnBeforePageHide();
    ++_currentPage;
    _parts.pageSnapView->NextPage();
    _activePages[_currentPage]->OnAfterPageShow();
}

Ref<WhatYouWillLoseBox> BuildWhatYouWillLoseBox(Ui::Node parent)
{
    const auto box = parent.Column({.spacing = 20}).Named("WhatYouWillLose");
    Kit::Body(box, Localized("give_up_losses", "You will lose:"));
    const auto pages = box.Image(Kit::Frames::Well()).Height(280).Pages();
    // The braces build the pages from left to right, so their order in the view matches their
    // order in the list.
    return box.Add<WhatYouWillLoseBox>({
        .canvasGroup = box,
        .pageSnapView = pages.view,
        .whatYouWillLosePages = {BuildCollectablesPage(pages.content), BuildWinningStreakPage(pages.content),
                                 BuildCarRacePage(pages.content), BuildRiverAdventurePage(pages.content)},
    });
}

}
