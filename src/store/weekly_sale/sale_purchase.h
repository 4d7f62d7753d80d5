#pragma once

#include "kit/text.h"
#include "runtime/cancellation.h"
#include "runtime/ref.h"
#include "runtime/task.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tumbletile
{

namespace Core
{
struct Product;
}

class Component;
class SceneObject;

namespace Ui
{
class Button;
class Label;
}

/// How a sale's offer shows its price and is bought. An offer whose product the market does not list is free.
namespace SalePurchase
{

bool IsMarketReady();

/// Null while the market is not ready, and for a product that it does not list.
std::shared_ptr<Core::Product> ListedProduct(const std::string& productId);

/// An offer's button, as every sale readies it.
struct OfferButton
{
    /// Whose listener the tap is.
    Ref<Component> owner;
    Ref<Ui::Button> button;
    Ref<Ui::Label> price;
    std::string productId;
    Kit::Text freeText;
    std::function<void()> onTap;
};

/// Until the market is ready, a spinner stands in for the price and a tap does nothing, so that no tap opens the
/// store's sheet later, when its panel may have gone. Then the button shows the local price, or the free text, and a
/// tap calls `onTap`. Ends quietly once the button has been destroyed or the token canceled.
Task<> ArmWhenReady(OfferButton offer, CancellationToken token = {});

/// Buys through the store, which tells the player of a failure. Exactly one of the two is called, unless the market
/// reports a purchase that it had already reported.
void Buy(const std::string& productId, const std::string& storeType, std::function<void()> onPurchased,
         std::function<void()> onFailed);

/// The goods that popped out of a bought offer dip, rise and fade under their new parent, one after the other, and
/// are gone.
Task<> FlyOff(std::vector<Ref<SceneObject>> views, Ref<SceneObject> parent);

}

}
