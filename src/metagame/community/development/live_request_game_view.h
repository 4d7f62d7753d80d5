#pragma once

#include "engine/scene/component.h"
#include "metagame/community/request.h"

namespace Tumbletile
{

namespace Ui
{
class Button;
class Label;
class RectTransform;
}

/// One row of the development list of requests. It is hidden until its request has started.
class LiveRequestGameView : public Component
{
public:
    static constexpr float FullProgressWidth = 120;

    struct Wiring
    {
        Ref<Ui::RectTransform> progressImage;
        Ref<Ui::Label> progressText;
        Ref<Ui::Label> originText;
        Ref<Ui::Button> helpButton;
    };

    explicit LiveRequestGameView(Wiring wiring) : _ui(std::move(wiring)) {}

    void Initialise(LiveRequest request) { _request = std::move(request); }
    void UpdateLayout();
    const Ref<Ui::Button>& HelpButton() const { return _ui.helpButton; }

private:
    Wiring _ui;
    LiveRequest _request;
};

}
