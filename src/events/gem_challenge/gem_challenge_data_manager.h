#pragma once

#include "challenges/core/stored_challenge_data_manager.h"

namespace Tumbletile
{

/// What is stored of the gem challenge's week.
struct GemChallengeData : ChallengeData
{
    /// The week has been joined and its end is not dealt with yet.
    bool isExpired = false;
    /// The gems of the week, those of claimed chests included.
    int tokensHeld = 0;
    bool bronzeClaimed = false;
    bool silverClaimed = false;
    bool goldClaimed = false;
    /// Joining the week holds up the gems of the level played then and of so many more.
    static constexpr int LevelsWithFewestEarlyGems = 2;

    /// Up to this level, a level holds at least two gems.
    int levelToKeepForcingMinimumTokens = 0;

    void Fields(JsonFields& field);
};

/// Keeps the gem challenge's record. Each setter saves.
class GemChallengeDataManager final : public StoredChallengeDataManager<GemChallengeData>
{
public:
    static constexpr const char* KEY_FOR_SAVE = "GEMMINIGAME_SAVE_KEY";

    /// Empty while no loaded scene has one.
    static Ref<GemChallengeDataManager> Get();

    GemChallengeDataManager() : StoredChallengeDataManager(KEY_FOR_SAVE) { _storesHeldRecord = true; }

    bool GetIsExpired() const { return _record.isExpired; }
    int GetTokensHeld() const { return _record.tokensHeld; }
    bool GetBronzeClaimed() const { return _record.bronzeClaimed; }
    bool GetSilverClaimed() const { return _record.silverClaimed; }
    bool GetGoldClaimed() const { return _record.goldClaimed; }
    int GetLevelToKeepForcingMinimumTokens() const { return _record.levelToKeepForcingMinimumTokens; }

    void SetIsExpired(bool expired) { Store(_record.isExpired, expired); }
    void SetTokensHeld(int tokens) { Store(_record.tokensHeld, tokens); }
    void SetBronzeClaimed(bool claimed) { Store(_record.bronzeClaimed, claimed); }
    void SetSilverClaimed(bool claimed) { Store(_record.silverClaimed, claimed); }
    void SetGoldClaimed(bool claimed) { Store(_record.goldClaimed, claimed); }
    void SetLevelToKeepForcingMinimumTokens(int level) { Store(_record.levelToKeepForcingMinimumTokens, level); }

protected:
    /// The gems run from those of the chests claimed to the next chest's requirement while the bronze or the silver
    /// chest waits, since gems past a full one are dropped. A count outside that range would open a chest that was not
    /// filled, or take one back: it counts as the claimed chests' gems. Past the silver chest the gems of the levels
    /// won while the gold chest waits are kept, so no count above its requirement is out of reach. The levels that hold
    /// at least two gems end no later than those after the level played now; past them, they would last for good, so
    /// they end as on a fresh start.
    void HoldToSettings(GemChallengeData& record, RangeCheck& range) override;

private:
    template <class T>
    void Store(T& field, T value)
    {
        field = value;
        Save();
    }
};

}
