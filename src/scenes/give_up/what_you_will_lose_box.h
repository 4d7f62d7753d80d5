#pragma once

#include "engine/tween/ease.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

class CollectableData;
class IWhatYouWillLosePage;

namespace Ui
{
class PageSnapper;
}

/// Shows what giving up a level costs, a page for each press of the give-up button.
class WhatYouWillLoseBox final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::CanvasGroup> canvasGroup;
        Ref<Ui::PageSnapper> pageSnapView;

        /// In the order in which they lie in the page view.
        std::vector<Ref<IWhatYouWillLosePage>> whatYouWillLosePages;
        float fadeDuration = 0.2f;
        Ease fadeEase = Ease::OutQuad;
    };

    explicit WhatYouWillLoseBox(Wiring wiring) : _parts(std::move(wiring)) {}

    /// Fills the pages that apply, and leaves the box invisible on the first.
    void CreateView(const std::vector<CollectableData>& collectables);

    void Show() { AnimateCanvasGroupVisibility(true); }
    void Hide() { SetCanvasGroupVisibility(false); }
    void SetCanvasGroupVisibility(bool show);
    void AnimateCanvasGroupVisibility(bool show);

    /// On the last page it runs the callback instead.
    void NextPage(const std::function<void()>& callbackIfLast);

private:
    Wiring _parts;
    std::vector<Ref<IWhatYouWillLosePage>> _activePages;
    std::size_t _currentPage = 0;
};

/// A caption over a well, for the body of a dialog.
Ref<WhatYouWillLoseBox> BuildWhatYouWillLoseBox(Ui::Node parent);

}
