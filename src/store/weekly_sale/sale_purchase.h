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

/// How a sale's offer shows its price and is bought. An offer that names no product is free by the sale's design. One
/// whose product the market does not list has no price and is not sold, so that a catalogue that leaves a product out
/// gives nothing away.
namespace SalePurchase
{

bool IsMarketReady();

/// Null while the market is not ready, and for a product that it does not list.
std::shared_ptr<Core::Product> ListedProduct(const std::string& productId);

/// An offer that names no product.
bool IsFree(const std::string& productId);

/// Whether the ready market may sell the offer: it is free, or the market lists its product. A product that is not
/// listed is reported the first time that it is asked about while the market lives.
bool IsForSale(const std::string& productId);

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

/// Until the market is ready and the offer is for sale, a spinner stands in for the price and a tap does nothing, so
/// that no tap opens the store's sheet later, when its panel may have gone. Then the button shows the local price, or
/// the free text, and a tap calls `onTap`. Ends quietly once the button has been destroyed or the token canceled.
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
