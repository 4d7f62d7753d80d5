#pragma once

#include "engine/render/sprite.h"

namespace Tumbletile
{

class JsonFields;

/// One of the maker's other games.
struct GameEntry
{
    /// Its package id.
    std::string id = {};
    std::string iconName = {};
    Sprite icon = {};
    /// Its number in the iOS store.
    std::string trackId = {};
    std::string appName = {};
    std::string appAction = {};

    /// Such an entry is never shown or reported.
    bool IsEmpty() const { return id.empty(); }
    std::string ToString() const;

    /// All but the icon, which each source of entries finds in its own way.
    void Fields(JsonFields& field);
};

using GameEntries = std::vector<GameEntry>;

}
