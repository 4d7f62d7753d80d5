/*
 * Answers with an installation id and a token, each after a simulated server request that can fail
 * by setting or for being offline. The id is generated on first use and kept in a stored record.
 */
#include "device/backend/backend_call.h"
#include "device/backend/installations.h"
#include "device/settings.h"
#include "device/stored_record.h"
#include "runtime/guid.h"

namespace Tumbletile::Device
{

namespace
{

class LocalInstallations : public Installations
{
public:
    /// The token outlasts a refresh here, so that it can be listed in remote_config.json.
    Task<std::string> GetTokenAsync(bool) override
    {
        co_await BackendRequest("installations_token_fails");
        // The fallback is built before the setting is read, so asking for a token creates the id
        // even when a token is configured.
        co_return Settings::GetString("installation_token", "token-" + Id());
    }

    Task<std::string> GetIdAsync() override
    {
        co_await BackendRequest("installations_id_fails");
        co_return Id();
    }

private:
    std::string Id()
    {
        if (_id.Get().empty())
            _id.Update([](std::string& id) { id = Guid::NewGuid().ToString("N"); });
        return _id.Get();
    }

    StoredRecord<std::string> _id{"installation_id"};
};

}

std::unique_ptr<Installations> Installations::MakeLocal()
{
    return std::make_unique<LocalInstallations>();
}

}
