#pragma once

#include "analytics/api/analytics_enums.h"

/// Impressions of and clicks on the maker's other games. The attribution service hears of them even before
/// `Initialize`.
namespace Tumbletile::Analytics
{

/// The campaign under which a placement is reported; empty for one that has none.
std::string GetMediaName(CrossPromoMediaTypes media);
std::string CrossPromotionCampaignStore();

void CrossPromotionResourceImpression(const std::string& appId, const std::string& trackId,
                                      const std::string& mediaName);
void CrossPromotionResourceImpression(const std::string& appId, const std::string& trackId, CrossPromoMediaTypes media);
void CrossPromotionResourceClick(const std::string& appId, const std::string& trackId, const std::string& mediaName,
                                 bool openStore);
void CrossPromotionResourceClick(const std::string& appId, const std::string& trackId, CrossPromoMediaTypes media,
                                 bool openStore);

void CrossPromotionStoreImpression(const std::string& appId, const std::string& openedFrom);
void CrossPromotionStoreClick(const std::string& appId, const std::string& openedFrom);
void CrossPromotionStoreShow(const std::string& openedFrom);
void CrossPromotionStoreShowNoAction(const std::string& openedFrom);
void CrossPromotionMoreGamesButtonClicked(const std::string& appId, const std::string& openedFrom);

}
