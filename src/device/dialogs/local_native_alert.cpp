/*
 * Shows native alerts as system dialogs. ShowAlert and ShowInput both open a dialog through Open
 * and then fill it through Add, which works on the one opened last. CloseAlert acts on that same
 * dialog.
 */
#include "device/dialogs/native_alert.h"
#include "device/dialogs/system_dialog.h"
#include "engine/host/application.h"
#include "engine/scene/template.h"
#include "kit/controls.h"

namespace Tumbletile::Device
{
namespace
{

class LocalNativeAlert : public NativeAlert
{
public:
    void ShowAlert(Alert alert) override
    {
        // Has to come before Add, which dereferences `_last`.
        Open(alert.title, alert.message);
        Add("AlertPositive", Tone::Go, alert.positive);
        Add("AlertNegative", Tone::Calm, alert.negative);
        Add("AlertNeutral", Tone::Card, alert.neutral);
    }

    void ShowInput(InputAlert alert) override
    {
        Open(alert.title, alert.message);
        const Ref<Ui::TextInput> input =
            Instantiate([&] { return Kit::TextInput(_last->Body(), "AlertInput", alert.hint); });
        input->Focus();
        const auto submit = [input, onPositive = alert.onPositive] {
            if (onPositive)
                onPositive(input->Text());
        };
        Add("AlertPositive", Tone::Go, {alert.positiveText, submit});
        Add("AlertNegative", Tone::Calm, alert.negative);
    }

    void CloseAlert() override
    {
        // Empty until a first dialog has been opened; closing bypasses the buttons, so no callback
        // runs.
        if (_last)
            _last->Close();
    }

private:
    void Open(const std::string& title, const std::string& message)
    {
        // Replaces the handle only: a dialog opened earlier stays on screen, out of reach of
        // CloseAlert.
        _last.emplace("NativeAlert", title.empty() ? Application::ProductName() : title, message);
    }

    void Add(const std::string& name, Tone tone, const Button& button)
    {
        if (!button.text.empty())
            _last->AddButton(name, tone, button.text, button.onClick);
    }

    std::optional<SystemDialog> _last;
};

}

std::unique_ptr<NativeAlert> NativeAlert::MakeLocal()
{
    return std::make_unique<LocalNativeAlert>();
}

}
