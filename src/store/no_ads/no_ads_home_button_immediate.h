#pragma once

#include "challenges/core/challenge_show_button.h"
#include "challenges/core/sale_item.h"

namespace Tumbletile
{

/// A side button that buys the removal of ads alone, with no panel.
class NoAdsHomeButtonImmediate final : public ChallengeShowButton
{
public:
    NoAdsHomeButtonImmediate(Parts parts, Ref<Ui::Label> priceText)
        : ChallengeShowButton(std::move(parts)), _priceText(std::move(priceText))
    {
    }

    void SetUp(const SaleItem& saleItem);

private:
    void OnClick() override;

    Ref<Ui::Label> _priceText;
    /// Empty when the market does not list it.
    std::string _productId;
};

}
