#pragma once

#include "engine/ui/selectable.h"

namespace Tumbletile::Ui
{

/// A value in a range, set by dragging from left to right. Not interactable, it serves as a progress bar.
class Slider : public Selectable, public IDragHandler
{
public:
    /// Each part moves within its parent. A fill that is a filled image gets the fill amount instead.
    struct Wiring
    {
        Ref<RectTransform> fill = {};
        Ref<RectTransform> handle = {};
    };

    Event<float> OnValueChanged;

    explicit Slider(Wiring wiring) : _parts(std::move(wiring)) {}

    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const { return Math::InverseLerp(_min, _max, _value); }
    void SetNormalizedValue(float fraction) { SetValue(Math::Lerp(_min, _max, fraction)); }

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);

    void SetWholeNumbers(bool whole);

    void OnAttach() override;
    void OnPointerDown(const PointerEvent& event) override;
    bool WantsDrag(const PointerEvent&) const override { return IsUsable(); }
    void OnDrag(const PointerEvent& event) override;

private:
    void Set(float value, bool notify);
    void ShowValue();

    Wiring _parts;
    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
};

}
