/*
 * Keeps the count of bought pieces and everything that moves with it. A tap's purchase and an
 * offer paid for earlier both end in GrantPiece, which adds the goods, stores the count and then
 * claims the prize or readies the purchase for the next piece. The count stands in the stored
 * record and in a copy here; SetView takes the copy from the record, and the other writers set
 * both.
 */
#include "store/puzzle_sale/puzzle_sale_controller.h"

#include "engine/scene/world.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/game_configuration.h"
#include "metagame/goods/inventory_manager.h"
#include "metagame/hub/data_manager.h"
#include "store/purchase/offer_purchase.h"
#include "store/puzzle_sale/puzzle_sale_data_manager.h"
#include "store/puzzle_sale/puzzle_sale_jigsaw_creator.h"
#include "store/puzzle_sale/puzzle_sale_machine.h"
#include "store/puzzle_sale/puzzle_sale_properties.h"
#include "store/puzzle_sale/puzzle_sale_week_loader.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

Ref<PuzzleSaleController> PuzzleSaleController::Get()
{
    return World::Find<PuzzleSaleController>();
}

Ref<PuzzleSaleProperties> PuzzleSaleController::GetCastProperties()
{
    const auto properties = GameConfiguration::Get().puzzleSaleProperties.As<PuzzleSaleProperties>();
    if (!properties)
        throw InvalidOperationException("Puzzle Sale Properties is null");
    return properties;
}

Ref<BaseChallengeProperties> PuzzleSaleController::GetPropertiesFromConfiguration() const
{
    return GetCastProperties();
}

PuzzleSaleController::PuzzleSaleController(Wiring wiring)
    : WeeklySaleController(wiring.challenge),
      _ui(std::move(wiring)),
      _record(GetDataManager().As<PuzzleSaleDataManager>())
{
}

void PuzzleSaleController::ClearProgress()
{
    _loaded = false;
    _ui.purchase->Rearm();
    CountLevelsFromNow();
    _piecesClaimed = 0;
    _record->SetIsCompleted(false);
    _record->SetPiecesClaimed(0);
    _record->SetFirstTimeShowing(true);
    // SetView loads the picture by this stored week, so the board keeps it when the calendar moves
    // on.
    _record->SetWeekIndex(GetAppTime().GetCurrentWeekIndex());
    _ui.machine->SetCheckPoints(0);
}

void PuzzleSaleController::CacheReceivedRewards(RewardList receivedRewards)
{
    // The base gets the earlier rewards grouped with the new ones, not the new ones alone.
    BaseChallengeController::CacheReceivedRewards(
        InventoryManager::GroupTwoBaseRewardsLists(GetRewardsReceivedCache(), receivedRewards));
}

void PuzzleSaleController::GrantPiece(int number, const PuzzleSaleSaleItem& offer)
{
    DezAudioManager::Get()->ClaimDailyGift();
    DataManager::Get()->UpdateUserInventoryFromRewards(offer.items, false);
    CacheReceivedRewards(offer.items);
    // Number 3 is stored and the purchase made ready again; number 4 is stored and claims the
    // prize instead, as no piece is left to buy.
    _record->SetPiecesClaimed(number);
    _piecesClaimed = number;
    // The prize is granted with the last piece, so that a game closed while it is shown loses nothing.
    if (number >= PuzzleSaleMachine::Pieces)
        _ui.machine->ClaimPrize();
    else
        _ui.purchase->Rearm();
}

bool PuzzleSaleController::GrantUnclaimedOffer(const std::string& productId)
{
    const auto& offers = PuzzleSaleProperties::piecesDetails().SaleItems;
    const int number = _record->GetPiecesClaimed() + 1;
    // With 1 piece claimed the number is 2, and offers[1] must be the product. With all 4 claimed
    // it is 5, which fails the bound before the list is indexed. Another product goes to
    // GrantGoodsOf and uncovers no piece here.
    if (number <= std::min(std::ssize(offers), std::ptrdiff_t{PuzzleSaleMachine::Pieces}) &&
        offers[number - 1].productId == productId)
    {
        GrantPiece(number, offers[number - 1]);
        return true;
    }
    return GrantGoodsOf(offers, productId);
}

void PuzzleSaleController::SetView()
{
    // Comes before the board, whose pieces ask the loader for the picture as soon as they are
    // created.
    PuzzleSaleWeekLoader::Instance()->LoadSpriteForWeek(_record->GetWeekIndex());
    _ui.jigsawCreator->CreateNewJigsawBoard(PuzzleSaleProperties::piecesDetails().SaleItems, this);
    _piecesClaimed = _record->GetPiecesClaimed();
    _ui.machine->SetCheckPoints(_piecesClaimed);
}

void PuzzleSaleController::BlockGame(bool block) const
{
    _ui.blocker->SetActive(block);
}

bool PuzzleSaleController::IsGameBlocked() const
{
    return _ui.blocker->ActiveSelf();
}

}
