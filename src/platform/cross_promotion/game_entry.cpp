/*
 * Binds the string members to JSON keys, so a renamed key no longer matches data that uses the old
 * one, and builds a readable text.
 */
#include "platform/cross_promotion/game_entry.h"

#include "runtime/json_record.h"

namespace Tumbletile
{

std::string GameEntry::ToString() const
{
    return appName + " (" + id + ")\n - IconName: " + iconName + "\n - TrackId: " + trackId +
           "\n - AppAction: " + appAction;
}

void GameEntry::Fields(JsonFields& field)
{
    field("Id", id);
    field("IconName", iconName);
    field("TrackId", trackId);
    field("AppName", appName);
    field("AppAction", appAction);
}

}
