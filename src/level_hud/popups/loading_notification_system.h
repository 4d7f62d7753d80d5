#pragma once

#include "engine/ui/node.h"
#include "foundation/singletons/singleton_behaviour.h"

namespace Tumbletile
{

class LocalizedRichText;

/// A notice with a spinner that fades in and out by itself.
class LoadingNotificationSystem final : public Singletons::SingletonBehaviour<LoadingNotificationSystem>
{
public:
    struct Wiring
    {
        Ref<Ui::CanvasGroup> wholeNotificationCanvasGroup;
        Ref<LocalizedRichText> notificationText;
        Ref<Ui::Image> spinnerImage;
        float fadeSpeed = 0.2f;
    };

    explicit LoadingNotificationSystem(Wiring wiring) : _parts(std::move(wiring)) {}

    /// Ignored while another notice shows.
    void ShowNotificationWithText(std::string textKey, std::string textFallback, float keepNotificationOnTime);

    /// For the debug pages.
    void TestAnimation() { ShowNotificationWithText("Test", "Test", 1.5f); }
    void TestLoadingLevel() { ShowNotificationWithText("vq_loading_level_notification", "Loading saved level", 1.5f); }

private:
    Wiring _parts;
    bool _isActiveTween = false;
};

Ref<LoadingNotificationSystem> BuildLoadingNotification(Ui::Node parent);

}
