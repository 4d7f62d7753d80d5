#pragma once

#include "engine/ui/rect_transform.h"

#include <functional>

namespace Tumbletile
{

/// Slides a panel by its own size, in half a second of real time.
namespace UiAnimation
{

/// Comes from below, and leaves downwards.
void AnimateVerticalPanel(Ui::RectTransform& panel, bool appear, std::function<void()> onComplete = {});

/// Comes from the right and leaves to the left; a negative side mirrors that.
void AnimateHorizontalPanel(Ui::RectTransform& panel, bool appear, int side, std::function<void()> onComplete);

/// Comes from the left, and leaves to the left.
void AnimateHorizontalPanel(Ui::RectTransform& panel, bool appear, std::function<void()> onComplete = {});

float GetPanelHiddenBottomPositionY(const Ui::RectTransform& container, const Ui::RectTransform& panel);
float GetPanelHiddenTopPositionY(const Ui::RectTransform& container, const Ui::RectTransform& panel);

}

}
