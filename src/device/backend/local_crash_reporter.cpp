/*
 * Writes messages, non-fatal errors, the user id and custom keys to one journal. All of them pass
 * through Write, which reads the stored switch each time, so a change of the switch applies from
 * the next call.
 */
#include "device/backend/crash_reporter.h"
#include "device/journal.h"
#include "device/stored_record.h"

namespace Tumbletile::Device
{

namespace
{

class LocalCrashReporter : public CrashReporter
{
public:
    bool IsCollectionEnabled() const override { return _state.Get().isCollectionEnabled; }

    void SetCollectionEnabled(bool enabled) override
    {
        _state.Update([enabled](State& state) { state.isCollectionEnabled = enabled; });
    }

    void Log(std::string_view message) override { Write("log", "", message); }
    void LogException(const std::exception& error) override { Write("non_fatal", TypeNameOf(error), error.what()); }
    // Shares its kind with the custom keys, so a custom key named "user_id" looks the same in the
    // journal.
    void SetUserId(std::string_view identifier) override { Write("key", "user_id", identifier); }
    void SetCustomKey(std::string_view key, std::string_view value) override { Write("key", key, value); }

private:
    struct State
    {
        // Holds until a caller's choice has been stored.
        bool isCollectionEnabled = true;

        void Fields(JsonFields& field) { field("collection_enabled", isCollectionEnabled); }
    };

    void Write(std::string_view kind, std::string_view name, std::string_view text) const
    {
        // What arrives while collection is off is dropped, not queued, so switching it on later
        // does not bring it back.
        if (IsCollectionEnabled())
            Journal::Write("crash_reports", Json::Object({{"kind", kind}, {"name", name}, {"text", text}}));
    }

    StoredRecord<State> _state{"crash_reporter"};
};

}

std::unique_ptr<CrashReporter> CrashReporter::MakeLocal()
{
    return std::make_unique<LocalCrashReporter>();
}

}
