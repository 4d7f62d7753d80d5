#pragma once

#include "engine/scene/template.h"
#include "foundation/singletons/singleton_behaviour.h"
#include "ui_toolkit/modals/zq_confirmation_prompt.h"

namespace Tumbletile
{

/// Lets any code raise a confirmation prompt without holding one.
class ModalsController final : public Singletons::SingletonBehaviour<ModalsController>
{
public:
    struct Wiring
    {
        Template<ZqConfirmationPrompt> confirmationPromptTemplate;
        Ref<SceneObject> modalsParent;
    };

    /// Title and text as they show, the picture, the answers, the callback and the default answer.
    using ConfirmationPromptHandler =
        Event<const std::string&, const std::string&, const Sprite&, const std::vector<ConfirmationOption>&,
              const ZqConfirmationPrompt::ResponseCallback&, ConfirmationOption>;

    explicit ModalsController(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Every enabled controller listens, and each opens a prompt of its own.
    static ConfirmationPromptHandler& RaiseConfirmationPromptHandler();

    /// Localizes the keys and raises the event. With no enabled controller to ask, the answer is `Cancel`.
    static void RequestConfirmationPromptHandler(std::string_view titleKey, std::string_view textKey, const Sprite& img,
                                                 const std::vector<ConfirmationOption>& confOptions,
                                                 ZqConfirmationPrompt::ResponseCallback responseCallback,
                                                 ConfirmationOption defaultOption = ConfirmationOption::None);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRaiseConfirmationPrompt(const std::string& title, const std::string& text, const Sprite& img,
                                   const std::vector<ConfirmationOption>& confOptions,
                                   const ZqConfirmationPrompt::ResponseCallback& responseCallback,
                                   ConfirmationOption defaultOption);

    Wiring _wiring;
};

}
