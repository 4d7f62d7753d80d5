#pragma once

#include "ui_toolkit/modals/abstract_showable.h"

namespace Tumbletile
{

/// A modal window with a panel and a row of buttons, which is hidden while it has none.
class ZqModalWindowBase : public AbstractShowable
{
public:
    struct Parts
    {
        ShowableSetup window;
        Ref<Ui::RectTransform> panel;
        Ref<SceneObject> buttonsParent;
        std::vector<Ref<Ui::Button>> buttons = {};
    };

    explicit ZqModalWindowBase(const Parts& parts)
        : AbstractShowable(parts.window),
          _panel(parts.panel),
          _buttonsParent(parts.buttonsParent),
          _buttons(parts.buttons)
    {
    }

protected:
    virtual void CreateChildren() = 0;

    void Setup() override { CreateChildren(); }
    void OnBeforeShow() override { _buttonsParent->SetActive(!_buttons.empty()); }

    Ref<Ui::RectTransform> _panel;
    Ref<SceneObject> _buttonsParent;
    std::vector<Ref<Ui::Button>> _buttons;
};

enum class ZqModalWindowPopupType
{
    Top,
    Center,
    Bottom,
};

/// A window whose panel takes a fixed share of its parent, at the top, in the middle or at the bottom.
class ZqModalWindowPopup : public ZqModalWindowBase
{
public:
    ZqModalWindowPopup(const Parts& parts, ZqModalWindowPopupType popupType)
        : ZqModalWindowBase(parts), _popupType(popupType)
    {
    }

protected:
    void CreateChildren() override;

private:
    ZqModalWindowPopupType _popupType;
};

}
