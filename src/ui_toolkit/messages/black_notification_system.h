#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/node.h"
#include "foundation/singletons/singleton_behaviour.h"

namespace Tumbletile
{

/// Fades a short line in and out over the screen. The game makes one before its first scene.
class BlackNotificationSystem final : public Singletons::SingletonBehaviour<BlackNotificationSystem>
{
public:
    struct Wiring
    {
        Ref<Ui::CanvasGroup> wholeNotificationCanvasGroup;
        Ref<Ui::Label> notificationText;

        /// Seconds for each fade.
        float fadeSpeed = 0.2f;
    };

    explicit BlackNotificationSystem(Wiring wiring) : _ui(std::move(wiring)) {}

    /// Ignored while another line is showing.
    void ShowNotificationWithText(std::string textKey, std::string textFallback, float keepNotificationOnTime);
    void ShowAdFailedToLoadText();
    void ShowDummyTestText();

private:
    Wiring _ui;
    Sequence _sequence;
};

Ref<BlackNotificationSystem> BuildBlackNotificationSystem(Ui::Node parent);

}
