/*
 * Turns elements of server responses into content objects, keeps them per user in memory and in
 * one file, and publishes changes as events. A SkarvetServerResponse arrives through the event
 * dispatcher, its contents are merged into the user's list by name, and the whole map is then
 * written back. Contents of the current user are dispatched on arrival; those of other users wait
 * until OnUserIdChanged finds that user current. The active flag ties the steps together:
 * Deactivate clears it, OverrideContent sets it again, and what stays inactive after a response is
 * dropped.
 */
#include "analytics/skarvet/server_content.h"

#include "analytics/skarvet/skarvet.h"
#include "engine/storage/data_folder.h"
#include "foundation/core/events/event_dispatcher.h"
#include "foundation/core/singletons/main_thread_dispatcher.h"

namespace Tumbletile
{

namespace
{

namespace CoreJson = Tarvella::Core::Json;

SkarvetLogger& Logger()
{
    return Skarvet::Instance().Logger();
}

// The first member with the name decides. A null or a number gives the same empty result as a
// missing member, while an empty text counts as present.
std::optional<std::string> TextMember(const CoreJson::Map& object, std::string_view name)
{
    for (const auto& member : object)
    {
        if (member.key == name)
        {
            const auto* text = std::get_if<std::string>(&member.value);
            return text ? std::optional(*text) : std::nullopt;
        }
    }
    return std::nullopt;
}

}

const std::optional<std::string>& ServerContent::Content() const
{
    if (!_active)
        Logger().Error("Server content " + Type() + " is deactivated");
    return _content;
}

// A text makes withdrawn content active again; no text withdraws it.
void ServerContent::OverrideContent(std::optional<std::string> content)
{
    _active = content.has_value();
    SetContent(std::move(content));
}

void ServerContent::Deactivate()
{
    _active = false;
    SetDefaultContent();
}

// The cast holds only for a UserProperty, so another kind of ServerContent would need its own way
// to be copied.
void ServerContent::Dispatch()
{
    // A copy, so that what the listeners see does not change under them.
    auto self = std::make_shared<UserProperty>(*static_cast<const UserProperty*>(this));
    // The lambda captures the type and the copy by value and so needs nothing from this object,
    // which OnServerResponse may erase right after the call.
    const std::string type = Type();
    Tarvella::Core::MainThreadDispatcher::Invoke([self, type] {
        Tarvella::Core::GlobalEventDispatcher().Publish(type, {std::shared_ptr<ServerContent>(self)});
        Logger().Info("Sent Skarvet server content update of type " + type);
    });
}

UserProperty::UserProperty(std::string name, std::optional<std::string> value) : _name(std::move(name))
{
    SetContent(std::move(value));
}

// The value is left out of the comparison, so that a new value for a known name replaces the old
// one instead of standing beside it.
bool UserProperty::IsSameContent(const ServerContent& other) const
{
    const auto* property = dynamic_cast<const UserProperty*>(&other);
    return property && property->_name == _name;
}

// Missing content is written as null, which FromDictionary would refuse when reading it back.
CoreJson::Map UserProperty::ToDictionary() const
{
    return {
        {"type", Type()},
        {"name", _name},
        {"value", _content ? CoreJson::Value(*_content) : CoreJson::Value(nullptr)},
    };
}

std::shared_ptr<ServerContent> ServerContentFactory::FromDictionary(const CoreJson::Value& element)
{
    const auto* object = std::get_if<CoreJson::Map>(&element);
    const std::optional<std::string> type = object ? TextMember(*object, "type") : std::nullopt;
    if (!type)
    {
        Logger().Error("type field missing on Skarvet server content: " + CoreJson::Serialize(element));
        return nullptr;
    }
    if (*type == "user_property")
    {
        const auto name = TextMember(*object, "name");
        const auto value = TextMember(*object, "value");
        if (name && value)
            return std::make_shared<UserProperty>(*name, *value);
        Logger().Error("Invalid user property content: " + CoreJson::Serialize(element));
        return nullptr;
    }
    // A "cms" element becomes a user property: model "offers" with segment "b" gives the name
    // "offers" and the value "b", and is saved as "user_property" from then on.
    if (*type == "cms")
    {
        const auto model = TextMember(*object, "model");
        const auto segment = TextMember(*object, "segment");
        if (model && segment)
            return std::make_shared<UserProperty>(*model, *segment);
        Logger().Warning("Failed to convert legacy CMS to user_property due to Invalid CMS content: " +
                         CoreJson::Serialize(element));
        return nullptr;
    }
    Logger().Warning("Unknown Skarvet server content type: " + *type);
    return nullptr;
}

ServerContentPersistence::ServerContentPersistence()
{
    auto& dispatcher = Tarvella::Core::GlobalEventDispatcher();
    dispatcher.RemoveSubscriber(this);
    // Loading comes before subscribing, because handling a response rewrites the whole file from
    // memory and must start from what was stored.
    Load();
    dispatcher.AddSubscriber(
        std::string(SkarvetServerResponse::EventDispatcherEventName),
        [this](const std::string&, const std::vector<std::any>& arguments) {
            // The pointer form of any_cast gives null for another type instead of throwing, and
            // OnServerResponse reports the null.
            const auto* response =
                arguments.empty() ? nullptr : std::any_cast<SkarvetServerResponse>(&arguments.front());
            OnServerResponse(response);
        },
        this);
}

ServerContentPersistence::~ServerContentPersistence()
{
    // The subscribed lambda holds this pointer, so it has to go first.
    Tarvella::Core::GlobalEventDispatcher().RemoveSubscriber(this);
}

// Expects an object that maps each user id to a list of contents. Stored contents pass through
// OnServerContentUpdate like new ones, so those of the current user are announced during the load.
void ServerContentPersistence::Load()
{
    CoreJson::Value parsed;
    try
    {
        const std::optional<std::string> text = DataFolder::Read(SaveFileName);
        if (!text)
        {
            Logger().Warning(DataFolder::PathOf(SaveFileName) +
                             " not found! ignore this message if it's the first time running Skarvet");
            return;
        }
        parsed = CoreJson::Deserialize(*text);
    }
    catch (const std::exception& error)
    {
        Logger().Error(std::string("Error deserializing Skarvet server contents: ") + error.what());
        return;
    }
    const auto* users = std::get_if<CoreJson::Map>(&parsed);
    if (!users)
    {
        Logger().Error("Failed to deserialize Skarvet server contents!");
        return;
    }
    for (const auto& [userId, contents] : *users)
    {
        const auto* list = std::get_if<CoreJson::List>(&contents);
        if (!list)
            continue;
        for (const CoreJson::Value& element : *list)
        {
            if (!std::holds_alternative<CoreJson::Map>(element))
                continue;
            if (auto content = ServerContentFactory::FromDictionary(element))
                OnServerContentUpdate(content, userId);
        }
    }
}

void ServerContentPersistence::Save() const
{
    CoreJson::Map users;
    for (const auto& [userId, contents] : _serverContentsByUserId)
    {
        CoreJson::List list;
        for (const auto& content : contents)
            list.push_back(content->ToDictionary());
        users.push_back({userId, std::move(list)});
    }
    try
    {
        DataFolder::Write(SaveFileName, CoreJson::Serialize(users));
        Logger().Info("Server contents saved to persistent storage");
    }
    catch (const std::exception& error)
    {
        Logger().Error(std::string("Server content list serialization failed: ") + error.what());
    }
}

void ServerContentPersistence::StoreServerContent(const std::string& userId,
                                                  const std::shared_ptr<ServerContent>& serverContent)
{
    auto& contents = _serverContentsByUserId[userId];
    for (const auto& stored : contents)
    {
        if (stored->IsSameContent(*serverContent))
        {
            // The stored object stays and takes the new value, which also makes it active again
            // after a Deactivate.
            stored->OverrideContent(serverContent->Content());
            return;
        }
    }
    contents.push_back(serverContent);
}

void ServerContentPersistence::OnServerContentUpdate(const std::shared_ptr<ServerContent>& serverContent,
                                                     const std::string& userId)
{
    StoreServerContent(userId, serverContent);
    if (userId == Skarvet::Instance().UserId())
        serverContent->Dispatch();
}

// With A=1 and B=2 stored, a response to "client_init" that holds only A=3 first deactivates both.
// A then becomes 3 and active, while B is dispatched without a value and erased, so the file keeps
// A=3.
void ServerContentPersistence::OnServerResponse(const SkarvetServerResponse* serverResponse)
{
    if (!serverResponse)
    {
        Logger().Error("Server Response cannot be null!");
        return;
    }
    const std::string& userId = serverResponse->userId;
    if (userId.empty())
    {
        Logger().Error("UserId cannot be null or empty on Server Response!");
        return;
    }
    const bool clears = std::ranges::any_of(serverResponse->originClientEvents, [this](const std::string& type) {
        return _eventsThatClearPersistence.contains(type);
    });
    if (clears && _serverContentsByUserId.contains(userId))
    {
        for (const auto& stored : _serverContentsByUserId[userId])
            stored->Deactivate();
    }
    for (const auto& content : serverResponse->contents)
        OnServerContentUpdate(content, userId);

    if (const auto user = _serverContentsByUserId.find(userId); user != _serverContentsByUserId.end())
    {
        // std::erase_if calls the predicate once per element, so each withdrawn content is
        // announced once.
        std::erase_if(user->second, [](const std::shared_ptr<ServerContent>& content) {
            if (content->Active())
                return false;
            content->Dispatch();
            return true;
        });
        // Erasing from the list left the map iterator valid; removing the empty list keeps a bare
        // user entry out of the file.
        if (user->second.empty())
            _serverContentsByUserId.erase(user);
    }
    Save();
}

void ServerContentPersistence::OnUserIdChanged()
{
    Save();
    const std::string& userId = Skarvet::Instance().UserId();
    if (userId.empty())
        return;
    if (const auto user = _serverContentsByUserId.find(userId); user != _serverContentsByUserId.end())
    {
        for (const auto& content : user->second)
            content->Dispatch();
    }
}

}
