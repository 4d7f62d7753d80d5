#pragma once

#include "app_core/modules/module.h"
#include "platform/cross_promotion/game_entry.h"

namespace Tumbletile
{

/// The module that promotes the maker's other games.
class CrossPromo : public Module<CrossPromo>
{
public:
    const std::vector<GameEntry>& Entries() const { return _entries; }

private:
    std::vector<GameEntry> _entries;
};

}
