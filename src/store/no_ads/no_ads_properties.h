/*
 * Holds the placement and priority of the buttons that buy at once, along with the templates they
 * are made from.
 */
#pragma once

#include "challenges/core/base_challenge_properties.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

class NoAdsHomeButtonImmediate;

/// The settings of the remove-ads offer. Beside its regular button it may have one that buys at once.
class NoAdsProperties : public BaseChallengeProperties
{
public:
    // BuildNoAdsOffer sets both templates in code, so Fields leaves them out.
    // NoAdsController::Initialise skips a button whose template is empty.
    Template<NoAdsHomeButtonImmediate> immediatelyHomeBuyButtonTemplate;
    ChallengeHomeButtonPlacement immediateBuyHomeButtonPlacement = ChallengeHomeButtonPlacement::Right;
    int immediateBuyHomeButtonPriority = 0;
    Template<NoAdsHomeButtonImmediate> immediatelyBuyResultsButtonResultsTemplate;
    ChallengeResultsButtonPlacement immediateBuyButtonResultsPlacement = ChallengeResultsButtonPlacement::Right;
    int immediateBuyButtonResultsPriority = 0;

    void Fields(JsonFields& field)
    {
        // The base's fields go into the same record, beside the ones below.
        BaseChallengeProperties::Fields(field);
        field("immediateBuyHomeButtonPlacement", immediateBuyHomeButtonPlacement);
        field("immediateBuyHomeButtonPriority", immediateBuyHomeButtonPriority);
        field("immediateBuyButtonResultsPlacement", immediateBuyButtonResultsPlacement);
        field("immediateBuyButtonResultsPriority", immediateBuyButtonResultsPriority);
    }
};

}
