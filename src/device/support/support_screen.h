#pragma once

#include "device/support/help_center_view.h"
#include "device/support/request_form.h"

namespace Tumbletile::Device
{

/// The page that holds the support desk's help centre and contact form, and leads from one to the other.
class SupportScreen : public Component
{
public:
    struct Parts
    {
        Ref<SceneObject> page;
        Ref<Ui::Label> title;
        Ref<Ui::Button> backButton;
        Ref<Ui::Button> closeButton;
        Ref<HelpCenterView> helpCenter;
        Ref<RequestForm> requestForm;
    };

    explicit SupportScreen(Parts parts) : _parts(std::move(parts)) {}

    virtual void CloseButton();

    /// To the help centre's list from what was opened there, and otherwise out.
    void GoBack();

    void OnAttach() override;
    void OnLateUpdate() override;

protected:
    const Ref<SceneObject>& Page() const { return _parts.page; }
    void ShowHelpCenter();
    void ShowRequestForm(std::string message);

private:
    bool CanGoBack() const;

    Parts _parts;
    bool _openedAtHelpCenter = false;
};

}
