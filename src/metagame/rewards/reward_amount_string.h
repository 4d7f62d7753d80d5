#pragma once

#include "engine/tween/tween.h"

#include <string>

namespace Tumbletile
{

namespace Ui
{
class Label;
}

/// A way of writing an amount of goods, and of counting it up.
class RewardAmountString
{
public:
    /// The shared instance of the subclass with this name. Throws `ArgumentException`.
    static const RewardAmountString& Named(std::string_view className);

    virtual ~RewardAmountString() = default;

    virtual std::string RewardString(int amount) const = 0;

    /// A paused count through the whole numbers between the two.
    virtual Tween UpdateRewardStringAnimation(Ref<Ui::Label> label, int prevAmount, int newAmount,
                                              float duration) const;
};

/// "250"
class CoinAmountString final : public RewardAmountString
{
public:
    std::string RewardString(int amount) const override;
};

/// "x3"
class CountableAmountString final : public RewardAmountString
{
public:
    std::string RewardString(int amount) const override;
};

/// Minutes as "45 min", "2h" or "1h 30m".
class UnlimitedRewardString final : public RewardAmountString
{
public:
    std::string RewardString(int amount) const override;

    /// The label swells, changes its text and shrinks again. The result is the swelling, and is not paused.
    Tween UpdateRewardStringAnimation(Ref<Ui::Label> label, int prevAmount, int newAmount,
                                      float duration) const override;
};

}
