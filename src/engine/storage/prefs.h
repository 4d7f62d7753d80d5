#pragma once

#include "runtime/event.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The preference store: typed values by key, kept in the data folder's prefs.db. Reads and writes go to memory, from
/// any thread, and all that one frame wrote lands in one transaction at its end. Until `Open` it is memory only, which
/// is all that most tests need.
namespace Tumbletile::Prefs
{

using Value = std::variant<std::int64_t, double, std::string>;

bool HasKey(std::string_view key);

/// A key that is absent, or holds another type, reads as the fallback; the latter is logged once.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

void DeleteKey(std::string_view key);
void DeleteAll();

/// Asks that this frame's transaction also be pushed through to the disk, so that it outlasts a power cut.
void Save();

/// All keys, sorted.
std::vector<std::string> Keys();
std::optional<Value> Find(std::string_view key);

/// The stored value as text, whatever its type.
std::optional<std::string> Describe(std::string_view key);

/// Texts that share the preferences' transactions but are not among their keys, and that `DeleteAll` leaves alone.
/// The device's services keep their state here.
std::optional<std::string> GetRecord(std::string_view name);
void SetRecord(std::string_view name, std::string_view text);

/// The state in which `Open` found the file.
enum class Condition
{
    Sound,
    /// It was damaged and has been set aside; the last good copy took its place.
    Restored,
    /// It was damaged and has been set aside; there was no good copy, so the store starts empty.
    Lost,
};

/// Loads the data folder's store and starts committing at the end of each frame. Throws `StorageException`, with a
/// line fit for the player, when another copy of the game has the folder or the folder cannot be written. After
/// `StartOpening`, it waits for what that began, and throws what it threw.
Condition Open();

/// Takes the data folder's lock, and throws as `Open` would when another copy of the game has it or the folder cannot
/// be written; then loads the database on a thread of its own until `Open`. A new one waits for the disk a few times,
/// which other work need not wait for. Until `Open` the store is memory only.
void StartOpening();

/// What `Open` returned, for whoever tells the player.
Condition ConditionAtOpen();

/// Writes the pending changes now, as the end of a frame does. When that fails they stay pending for a later try.
bool Commit();

/// Commits, renews the last good copy and lets go of the folder. Returns whether everything was written.
bool Close();

/// Raised with the reason when commits begin to fail; not again until one has succeeded.
Event<const std::string&>& OnWriteFailed();

/// Raised when a commit succeeds after failures.
Event<>& OnWriteRecovered();

/// Raised on the committing thread before a commit that has changes to write, once the store is open. What its
/// listeners write joins the same transaction; a commit with nothing to write raises nothing.
Event<>& OnCommitting();

}
