#pragma once

#include <cstdint>
#include <string>

namespace Tumbletile
{

/// Marks the messages of the analytics service's bus. The service-event bridge and the start-up raise them; the
/// general adapter turns each into an event record.
struct ISkarvetEvent
{
};

struct SkarvetGeneralAdRevenue : ISkarvetEvent
{
    std::string AdType;
    std::string LocalCurrency;
    std::int64_t MicrosValue = 0;
    std::string Network;
    std::string Mediation;
    std::int64_t UserEngagementTimeMs = 0;
};

struct SkarvetGeneralClientInitExtended : ISkarvetEvent
{
    std::string AbTestName;
    std::string AbTestGroup;
};

/// Never log it whole: it carries the receipts.
struct SkarvetGeneralInAppPurchase : ISkarvetEvent
{
    std::string InAppPurchaseEventId;
    std::string LocalCurrency;
    std::string LocalPrice;
    std::string ProductFamily;
    std::string ProductId;
    std::string ProductSubFamily;
    double PurchaseValue = 0;
    std::string Receipt;
    std::string StoreId;
    std::string SignedReceipt;
    std::string TransactionId;
};

struct SkarvetGeneralMatchEnd : ISkarvetEvent
{
    std::string GameMode;
    std::int32_t Score = 0;
    std::int64_t UserEngagementTimeMs = 0;
};

struct SkarvetGeneralMatchStart : ISkarvetEvent
{
    std::string GameMode;
    std::int64_t UserEngagementTimeMs = 0;
};

struct SkarvetGeneralInterstitial : ISkarvetEvent
{
    std::string Type;
    std::string Network;
    double Value = 0;
};

struct SkarvetGeneralRewardedVideo : ISkarvetEvent
{
    std::string PlacementName;
    std::string Network;
    double Value = 0;
};

struct SkarvetGeneralAttribution : ISkarvetEvent
{
    std::string Network;
    std::string Campaign;
};

}
