#pragma once

#include "engine/scene/component.h"
#include "metagame/lives_bank/received_life_info.h"

namespace Tumbletile
{

namespace Ui
{
class Button;
class CanvasGroup;
class Label;
}

/// One row of the lives bank, whose button moves its gift into the regular lives.
class LivesBankLifeEntry : public Component
{
public:
    struct Wiring
    {
        /// The row's visible body.
        Ref<SceneObject> container;
        Ref<Ui::Label> whoGivesU;
        Ref<Ui::Label> whatGivesU;
        Ref<Ui::Label> whatGivesUHeart;
        Ref<Ui::Button> useLife;

        /// The message that the regular lives are full.
        Ref<Ui::CanvasGroup> moreLivesDescription;
        Ref<Ui::Label> moreLivesDescriptionText;
    };

    explicit LivesBankLifeEntry(Wiring wiring) : _ui(std::move(wiring)) {}

    void SetupButton(const ReceivedLifeInfo& life);
    const ReceivedLifeInfo& MyLifeInfo() const { return _myLife; }

    /// Keeps the gift, and says why, while the regular lives are full.
    void OnClaimLife();

    /// At once, and whether or not the regular lives are full.
    void ClaimLifeWithoutView();

    /// Takes the gift out of the bank, and grants nothing.
    void DestroyMeWithAnimation();

    void OnCreate() override;

private:
    void ShowMoreLivesDescription();

    Wiring _ui;
    ReceivedLifeInfo _myLife;
};

}
