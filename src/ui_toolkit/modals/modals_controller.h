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

    explicit ModalsController(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// With no enabled controller to ask, the answer is `Cancel`.
    static void RequestConfirmationPromptHandler(std::string_view titleKey, std::string_view textKey, const Sprite& img,
                                                 const std::vector<ConfirmationOption>& confOptions,
                                                 ZqConfirmationPrompt::ResponseCallback responseCallback);

private:
    Wiring _wiring;
};

}
