#pragma once

#include "foundation/singletons/singleton_behaviour_with_get.h"

namespace Tumbletile
{

/// Whether the player has reached the level that opens the community.
bool IsCommunityUnlocked();

/// Remembers whether the community has been announced.
class CommunityDataManager : public SingletonBehaviourWithGet<CommunityDataManager>
{
public:
    static constexpr std::string_view KEY_FOR_SAVE = "COMMUNITY_SAVE_KEY";

    bool GetActivated() const { return _activated; }

    /// Saves.
    void SetActivated(bool activated);

    /// Creates the record when there is none.
    void Load();
    void Save() const;

private:
    bool _activated = false;
};

}
