/*
 * Starts the analytics business layer and turns messages from the bus into records. The adapter's
 * constructor runs the setup and then subscribes its handlers; each handler fills a fresh record
 * from its message and queues it. The delegate given to the business layer queues the init,
 * client-init and session records when that layer asks for them. Adapter and delegate hold copies
 * of the same level callback, so session, match and purchase records take their level index from
 * one source at the moment they are made.
 */
#include "analytics/skarvet/skarvet_general_adapter.h"

#include "analytics/skarvet/skarvet_records.h"
#include "device/system_info.h"
#include "foundation/mediator/mediator.h"

namespace Tumbletile
{

using namespace SkarvetEvents;

namespace
{

// Cuts towards zero and does not round: 12.9 gives 12. The value must fit 32 bits, because C++
// leaves the conversion undefined otherwise.
std::int32_t Truncated(float value)
{
    return static_cast<std::int32_t>(value);
}

}

void SkarvetBusinessLayerDelegate::ReportInitEvent()
{
    Init().Queue();
}

// Shared ownership lets this record live on after the call if something keeps a reference to it.
// The other records here are locals and end with their method.
void SkarvetBusinessLayerDelegate::ReportClientInitEvent()
{
    std::make_shared<ClientInit>()->Queue();
}

void SkarvetBusinessLayerDelegate::ReportSessionEvent(std::int64_t durationInSeconds)
{
    Session session;
    session.Set(Session::SessionLength, durationInSeconds);
    // Read when the session is reported, so it is the level at that moment and not the one at
    // which the session began.
    session.Set(Session::LevelIndex, Truncated(_getLevelIndex()));
    session.Queue();
}

// The level callback must not be empty: it is called without a test, and an empty std::function
// throws when called.
SkarvetGeneralAdapter::SkarvetGeneralAdapter(Mediator<ISkarvetEvent>& mediator, std::function<float()> getTotalEndGame,
                                             const std::string& apiKey, const std::string& hmacKey)
    : _getTotalEndGame(std::move(getTotalEndGame))
{
    // Passes the member, as the parameter of the same purpose has been moved from and no longer
    // holds the callback. Setup comes before the subscription so that no message of the bus
    // reaches a handler before the business layer has its keys.
    InitializeSkarvet(_getTotalEndGame, apiKey, hmacKey);
    // The mediator is given this object's address, so the adapter must stay in place while
    // messages can arrive. A new handler has to be listed here as well as declared in the
    // interface.
    mediator.SubscribeFrom(this, &ISkarvetGeneralAdapter::HandleClientInitExtended,
                           &ISkarvetGeneralAdapter::HandleInAppPurchase, &ISkarvetGeneralAdapter::HandleRewardedVideo,
                           &ISkarvetGeneralAdapter::HandleInterstitial, &ISkarvetGeneralAdapter::HandleAttribution,
                           &ISkarvetGeneralAdapter::HandleAdRevenue, &ISkarvetGeneralAdapter::HandleMatchStart,
                           &ISkarvetGeneralAdapter::HandleMatchEnd);
}

void SkarvetGeneralAdapter::InitializeSkarvet(const std::function<float()>& getTotalEndGame, const std::string& apiKey,
                                              const std::string& hmacKey)
{
    // Both keys are plain strings, so swapping them would still compile; the API key goes first.
    // The delegate copies the callback and does not depend on the adapter's member.
    SkarvetBusinessLayer::Instance().Setup(Skarvet::EnvironmentProperties{apiKey, hmacKey},
                                           std::make_shared<SkarvetBusinessLayerDelegate>(getTotalEndGame),
                                           Device::SystemInfo::DeviceUniqueIdentifier());
}

// Asks the game afresh on each call, since the purchase and match messages are not the source of
// the level.
std::int32_t SkarvetGeneralAdapter::LevelIndex() const
{
    return Truncated(_getTotalEndGame());
}

void SkarvetGeneralAdapter::HandleRewardedVideo(const SkarvetGeneralRewardedVideo& message)
{
    RewardedVideo record;
    record.Set(RewardedVideo::PlacementName, message.PlacementName);
    record.Set(RewardedVideo::Network, message.Network);
    record.Set(RewardedVideo::Value, message.Value);
    record.Queue();
}

void SkarvetGeneralAdapter::HandleClientInitExtended(const SkarvetGeneralClientInitExtended& message)
{
    ClientInitExtended record;
    record.Set(ClientInitExtended::AbTest, message.AbTestName);
    record.Set(ClientInitExtended::AbTestGroup, message.AbTestGroup);
    record.Queue();
}

// The amount goes into the record as it came, with no scaling or change of currency.
void SkarvetGeneralAdapter::HandleAdRevenue(const SkarvetGeneralAdRevenue& message)
{
    AdRevenue record;
    record.Set(AdRevenue::AdType, message.AdType);
    record.Set(AdRevenue::LocalCurrency, message.LocalCurrency);
    record.Set(AdRevenue::MicrosValue, message.MicrosValue);
    record.Set(AdRevenue::Network, message.Network);
    record.Set(AdRevenue::Mediation, message.Mediation);
    record.Set(AdRevenue::UserEngagementTimeMs, message.UserEngagementTimeMs);
    record.Queue();
}

void SkarvetGeneralAdapter::HandleInAppPurchase(const SkarvetGeneralInAppPurchase& message)
{
    InAppPurchase record;
    // The level is the one field added here; the others are copied from the message unchanged. It
    // is read when the purchase message is handled.
    record.Set(InAppPurchase::LevelIndex, LevelIndex());
    record.Set(InAppPurchase::LocalCurrency, message.LocalCurrency);
    record.Set(InAppPurchase::LocalPrice, message.LocalPrice);
    record.Set(InAppPurchase::ProductFamily, message.ProductFamily);
    record.Set(InAppPurchase::ProductId, message.ProductId);
    record.Set(InAppPurchase::ProductSubFamily, message.ProductSubFamily);
    record.Set(InAppPurchase::PurchaseValue, message.PurchaseValue);
    record.Set(InAppPurchase::Receipt, message.Receipt);
    record.Set(InAppPurchase::StoreId, message.StoreId);
    record.Set(InAppPurchase::TransactionId, message.TransactionId);
    record.Set(InAppPurchase::InAppPurchaseEventId, message.InAppPurchaseEventId);
    record.Set(InAppPurchase::SignedReceipt, message.SignedReceipt);
    record.Queue();
}

void SkarvetGeneralAdapter::HandleMatchStart(const SkarvetGeneralMatchStart& message)
{
    MatchStart record;
    record.Set(MatchStart::GameMode, message.GameMode);
    record.Set(MatchStart::LevelIndex, LevelIndex());
    record.Set(MatchStart::UserEngagementTimeMs, message.UserEngagementTimeMs);
    record.Queue();
}

void SkarvetGeneralAdapter::HandleMatchEnd(const SkarvetGeneralMatchEnd& message)
{
    // The end of a match is recorded as Match, while its start has a record type of its own. Each
    // of the two reads the level for itself, so they can differ if the game's count moves on in
    // between.
    Match record;
    record.Set(Match::GameMode, message.GameMode);
    record.Set(Match::LevelIndex, LevelIndex());
    record.Set(Match::Score, message.Score);
    record.Set(Match::UserEngagementTimeMs, message.UserEngagementTimeMs);
    record.Queue();
}

void SkarvetGeneralAdapter::HandleInterstitial(const SkarvetGeneralInterstitial& message)
{
    Interstitial record;
    record.Set(Interstitial::Type, message.Type);
    record.Set(Interstitial::Network, message.Network);
    record.Set(Interstitial::Value, message.Value);
    record.Queue();
}

void SkarvetGeneralAdapter::HandleAttribution(const SkarvetGeneralAttribution& message)
{
    Attribution record;
    record.Set(Attribution::Campaign, message.Campaign);
    // The message's network fills the record's media source; the two sides use different names for
    // this field.
    record.Set(Attribution::MediaSource, message.Network);
    record.Queue();
}

}
