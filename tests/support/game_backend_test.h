#pragma once

#include "support/engine_test.h"
#include "support/game_journals.h"
#include "support/log_recorder.h"

namespace Tumbletile
{

/// The engine with the backend's services and no scene, for testing one service module at a time.
class BackendTest : public EngineTest
{
protected:
    explicit BackendTest(const DriverOptions& options = {});

    /// Declares the challenges' settings, and runs the backend chain until its first fetch has been announced.
    /// `remoteConfig` is remote_config.json.
    void StartBackend(std::string_view remoteConfig = "{}");

    /// A later fetch, once the cache has expired.
    void Fetch(std::string_view remoteConfig);

    LogRecorder log;

private:
    void RunUntilAnnounced();
};

}
