#pragma once

#include "engine/ui/image.h"
#include "platform/cross_promotion/cross_promo_analytics_helper.h"
#include "platform/cross_promotion/game_entry.h"

namespace Tumbletile
{

/// Shows one promoted game at a time in an image.
class AFeaturedIconHandler : public Component, public ICrossPromoMediaResolver
{
public:
    explicit AFeaturedIconHandler(Ref<Ui::Image> image) : _image(std::move(image)) {}

    const std::optional<GameEntry>& CurrentEntry() const { return _currentEntry; }
    /// Goes on to the next game. With none to show, the image stays as it is.
    void RefreshIcon();

    void OnStart() override { RefreshIcon(); }

private:
    Ref<Ui::Image> _image;
    std::optional<GameEntry> _currentEntry;
};

/// The featured icon of the more-games row in the settings.
class SettingsFeaturedIconHandler final : public AFeaturedIconHandler
{
public:
    using AFeaturedIconHandler::AFeaturedIconHandler;

    CrossPromoMediaTypes CrossPromoMedia() const override { return CrossPromoMediaTypes::SettingsButtonIcon; }
};

}
