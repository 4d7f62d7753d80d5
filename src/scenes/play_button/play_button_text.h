#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace Tumbletile
{

class LocalizedRichText;

/// A play button's caption, which can say something else for a while.
class PlayButtonText : public Component
{
public:
    explicit PlayButtonText(Ref<LocalizedRichText> playButtonLocalizedText)
        : _playButtonLocalizedText(std::move(playButtonLocalizedText))
    {
    }

    /// Takes what the label says as the default. Only the first call counts.
    void Initialize();

    virtual void UpdateText() {}
    void SetDefaultLocalizedText();
    void UpdateLocalizedText(std::string key, std::string fallback, std::vector<std::string> parameters = {});

protected:
    Ref<LocalizedRichText> _playButtonLocalizedText;

private:
    std::string _defaultLocalizationKey;
    std::string _defaultFallbackValue;
    bool _initialized = false;
};

/// A caption with the number of the next level in it.
class PlayButtonTextWithLevelNo final : public PlayButtonText
{
public:
    using PlayButtonText::PlayButtonText;

    void UpdateText() override;
};

}
