#pragma once

#include "engine/ui/node.h"
#include "store/purchase/store_item_info.h"

namespace Tumbletile
{

/// One pack on a store's list.
class StoreItem : public Component
{
public:
    using BuyAction = std::function<void(const std::string& productId)>;

    enum class Unit
    {
        Pieces,
        Minutes,
        Hours,
    };

    /// The label of one kind of goods. Its parent shows only while the pack has any.
    struct GoodsLabel
    {
        int StoreItemInfo::* count;
        Unit unit;
        Ref<Ui::Label> label;
    };

    struct Wiring
    {
        std::string key;
        Ref<Ui::Button> button;
        Ref<Ui::Label> price;
        Ref<Ui::Label> cointText = {};
        /// A pack of coins alone has none.
        std::vector<GoodsLabel> goods = {};
        bool includeXOnAmounts = true;
    };

    static constexpr const char* XChar = "x";

    /// "45m", "1h 30m" or "2h".
    static std::string FormatMinutesToHoursAndMinutes(int minutes);

    explicit StoreItem(Wiring wiring) : itemInfo{.productName = wiring.key}, _ui(std::move(wiring)) {}

    StoreItemInfo itemInfo;

    /// Shows the pack as `itemInfo` describes it.
    virtual void SetupView(BuyAction onTryToPurchaseProduct);

private:
    void BuyItem() const;

    Wiring _ui;
    BuyAction _onTryToPurchaseProduct;
};

}
