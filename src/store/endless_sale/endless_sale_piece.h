/*
 * Holds the parts and the state of one card in the endless sale's row. The constructor takes only
 * the UI parts; the index, the machine and the controller arrive through SetPieceData, and the
 * sale item comes with SetUpPieceBuyView. A new card starts with index 0 and counts as inactive.
 */
#pragma once

#include "challenges/core/sale_item.h"
#include "engine/scene/component.h"
#include "runtime/cancellation.h"

namespace Tumbletile
{

class DEZChallengeButtonStyle;
class EndlessSaleController;
class EndlessSaleMachine;

namespace Ui
{
class Button;
class Image;
class Label;
class RectTransform;
class RowLayout;
}

/// One offer card of the endless sale: its goods, or a chest when there are four or more, and its price. Locked cards
/// are grey.
class EndlessSalePiece final : public Component
{
public:
    // BuildEndlessSale passes this same constant to OfferPurchase as its store type, so a change
    // here reaches that component too.
    static constexpr const char* StoreType = "endless_sale";

    // Filled by name in BuildPiece, where rewardsHolder and horizontalLayoutGroup are both taken
    // from the one goods row.
    struct Wiring
    {
        Ref<SceneObject> chestObject;
        Ref<Ui::Image> pieceBG;
        Ref<DEZChallengeButtonStyle> buttonStyle;
        Color activeNowColor;
        Color inactiveColor;
        Ref<Ui::RectTransform> rewardsHolder;
        Ref<Ui::Button> buyButton;
        Ref<Ui::Label> buyText;
        Ref<SceneObject> lockIcon;
        Ref<SceneObject> checkMark;
        Ref<Ui::RectTransform> collectedRewardHolder;
        Ref<Ui::RowLayout> horizontalLayoutGroup;
    };

    explicit EndlessSalePiece(Wiring wiring) : _ui(std::move(wiring)) {}

    void SetPieceData(int index, Ref<EndlessSaleMachine> endlessMachine, Ref<EndlessSaleController> controller);
    void SetInteracted(bool active);
    void SetUpPieceBuyView(const SaleItem& saleItem, CancellationToken cancellationToken);
    void ReleaseResources();

    int Index() const { return _myIndex; }

private:
    void OnBuyClicked();
    Task<> SuccessBuy();
    Task<> MakeThisZero();

    Wiring _ui;
    std::vector<Ref<SceneObject>> _floatingRewards;
    Ref<EndlessSaleMachine> _machine;
    Ref<EndlessSaleController> _controller;
    int _myIndex = 0;
    SaleItem _myItem;
    bool _isActive = false;
};

}
