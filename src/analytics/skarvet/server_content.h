#pragma once

#include "foundation/core/json/lenient_json.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tumbletile
{

struct SkarvetServerResponse;

/// Something that the analytics server sends back for a user, announced on the core event dispatcher under its type.
class ServerContent
{
public:
    virtual ~ServerContent() = default;

    virtual std::string Type() const = 0;
    /// Logs an error when the content has been withdrawn, and answers anyway.
    const std::optional<std::string>& Content() const;
    virtual void SetContent(std::optional<std::string> content) = 0;
    bool Active() const { return _active; }

    void OverrideContent(std::optional<std::string> content);
    void SetDefaultContent() { SetContent(std::nullopt); }
    void Deactivate();
    virtual bool IsSameContent(const ServerContent& other) const = 0;
    virtual Tarvella::Core::Json::Map ToDictionary() const = 0;
    /// Publishes the content on the main thread.
    void Dispatch();

protected:
    std::optional<std::string> _content;

private:
    bool _active = true;
};

/// A name and a value that the server gives the user, such as a segment.
class UserProperty final : public ServerContent
{
public:
    UserProperty(std::string name, std::optional<std::string> value);

    std::string Type() const override { return "user_property"; }
    const std::string& Name() const { return _name; }
    const std::optional<std::string>& Value() const { return _content; }
    void SetContent(std::optional<std::string> content) override { _content = std::move(content); }
    bool IsSameContent(const ServerContent& other) const override;
    Tarvella::Core::Json::Map ToDictionary() const override;

private:
    std::string _name;
};

namespace ServerContentFactory
{

/// A content from one element of the server's "content" array, or null.
std::shared_ptr<ServerContent> FromDictionary(const Tarvella::Core::Json::Value& element);

}

/// Keeps each user's server contents in the file "SCP.data" of the data folder, and announces them when they arrive,
/// when the user changes and when they are withdrawn. The client owns it. Main thread only.
class ServerContentPersistence
{
public:
    static constexpr std::string_view SaveFileName = "SCP.data";

    ServerContentPersistence();
    ~ServerContentPersistence();

    void OnUserIdChanged();
    void OnServerResponse(const SkarvetServerResponse* serverResponse);

    const std::map<std::string, std::vector<std::shared_ptr<ServerContent>>>& ContentsByUserId() const
    {
        return _serverContentsByUserId;
    }

private:
    void Load();
    void Save() const;
    void StoreServerContent(const std::string& userId, const std::shared_ptr<ServerContent>& serverContent);
    void OnServerContentUpdate(const std::shared_ptr<ServerContent>& serverContent, const std::string& userId);

    std::set<std::string> _eventsThatClearPersistence = {"client_init"};
    std::map<std::string, std::vector<std::shared_ptr<ServerContent>>> _serverContentsByUserId;
};

}
