/*
 * Writes amounts as text and moves a label from one amount to another. Named picks one of three
 * shared writers by class name. The base animation writes each value through the virtual
 * RewardString, so a subclass gets a fitting count by defining its text alone; unlimited time
 * replaces the count with a single change of text.
 */
#include "metagame/rewards/reward_amount_string.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "kit/text.h"
#include "runtime/exception.h"
#include "runtime/format.h"
#include "runtime/type_name.h"

namespace Tumbletile
{

namespace
{

constexpr int MinutesPerHour = 60;
constexpr float SwollenScale = 1.1f;

}

const RewardAmountString& RewardAmountString::Named(std::string_view className)
{
    // Static, because callers keep the returned reference and the tweens capture `this`.
    static const CoinAmountString coins;
    static const CountableAmountString countable;
    static const UnlimitedRewardString unlimited;
    for (const auto* logic : std::initializer_list<const RewardAmountString*>{&coins, &countable, &unlimited})
    {
        // The pointer is dereferenced so that typeid gives the subclass and not the base.
        if (TypeName(typeid(*logic)) == className)
            return *logic;
    }
    throw ArgumentException(Format("There is no amount string named {0}", className));
}

Tween RewardAmountString::UpdateRewardStringAnimation(Ref<Ui::Label> label, int prevAmount, int newAmount,
                                                      float duration) const
{
    const auto write = [this, label](int amount) { label->SetText(RewardString(amount)); };
    return Tweens::Value(label, prevAmount, newAmount, duration, write).SetEase(Ease::Linear).Pause();
}

std::string CoinAmountString::RewardString(int amount) const
{
    return Format("{0}", amount);
}

std::string CountableAmountString::RewardString(int amount) const
{
    return Format("x{0}", amount);
}

std::string UnlimitedRewardString::RewardString(int amount) const
{
    if (amount < MinutesPerHour)
        return Format("{0} {1}", amount, Localized("lc_date_minute_short2", "min").Resolve());

    std::string text = Format("{0}{1}", amount / MinutesPerHour, Localized("lc_date_hour_short", "h").Resolve());
    // Whole hours leave the minutes out: 120 gives "2h". For 90, 90 / 60 is 1 and 90 % 60 is 30,
    // which gives "1h 30m".
    if (amount % MinutesPerHour >= 1)
        text += Format(" {0}{1}", amount % MinutesPerHour, Localized("lc_date_minute_short", "m").Resolve());
    return text;
}

Tween UnlimitedRewardString::UpdateRewardStringAnimation(Ref<Ui::Label> label, int prevAmount, int newAmount,
                                                         float duration) const
{
    // Read before the swelling starts, so that the shrinking has the resting scale to return to.
    const Vector3 scale = label->Owner()->LocalScale();
    const float half = duration * 0.5f;
    label->SetText(RewardString(prevAmount));
    // The text changes at the peak. The shrinking is a separate tween, so the returned one lasts
    // only half of the duration.
    return Tweens::Scale(label->Owner(), scale * SwollenScale, half).OnComplete([this, label, newAmount, scale, half] {
        label->SetText(RewardString(newAmount));
        Tweens::Scale(label->Owner(), scale, half);
    });
}

}
