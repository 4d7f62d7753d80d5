#pragma once

#include "foundation/mediator/history_tracker.h"
#include "runtime/event.h"
#include "runtime/task.h"

#include <any>
#include <concepts>
#include <map>
#include <optional>
#include <typeindex>

namespace Tumbletile
{

/// A message bus, whatever its family.
class IMediator
{
public:
    virtual ~IMediator() = default;

    /// The family's marker type.
    virtual const std::type_info& MessagesType() const = 0;

    /// The message types that have a handler, in the order in which they got their first.
    std::vector<const std::type_info*> SubscribedTypes() const;

    const HistoryTracker& History() const { return _historyTracker; }

    /// Forgets the handlers, the responders and the history.
    void EraseData();

protected:
    explicit IMediator(bool trackHistory) : _historyTracker(trackHistory) {}

    std::shared_ptr<Detail::EventCore> FindHandlers(const std::type_info& type) const;
    void AddHandlers(const std::type_info& type, std::shared_ptr<Detail::EventCore> handlers);
    void DropUnheardTypes();
    Task<> WaitForResponder(std::type_index type) const;

    HistoryTracker _historyTracker;
    std::map<std::type_index, std::any> _requesters;

private:
    std::vector<std::pair<const std::type_info*, std::shared_ptr<Detail::EventCore>>> _subscribers;
};

/// The bus of one family of messages: small records derived from the empty marker `Family`. Handlers run at once, in
/// the order of subscription. Main thread only.
template <class Family>
class Mediator final : public IMediator
{
public:
    explicit Mediator(bool trackHistory) : IMediator(trackHistory) {}

    const std::type_info& MessagesType() const override { return typeid(Family); }

    /// Takes what `Event::Add` takes: `Subscribe<FooterHeightChanged>(this, &Footer::OnHeightChanged)`.
    template <std::derived_from<Family> T, class... Handler>
    ListenerId Subscribe(Handler... handler)
    {
        if (!Handlers<T>())
            AddHandlers(typeid(T), std::make_shared<Event<const T&>>());
        return Handlers<T>()->Add(std::move(handler)...);
    }

    /// Subscribes each of a listener's methods to the message type that it takes.
    template <class Listener, class... Interfaces, class... Messages>
    void SubscribeFrom(Listener* listener, void (Interfaces::*... methods)(const Messages&))
    {
        (Subscribe<Messages>(listener, methods), ...);
    }

    template <std::derived_from<Family> T, class... Handler>
    void Unsubscribe(Handler... handler)
    {
        if (const auto handlers = Handlers<T>())
            handlers->Remove(handler...);
        DropUnheardTypes();
    }

    template <std::derived_from<Family> T>
    void Raise(const T& message)
    {
        if (const auto handlers = Handlers<T>())
            handlers->Invoke(message);
        _historyTracker.RecordMessage(message);
    }

    template <std::derived_from<Family> T>
    void RegisterResponse(std::function<T()> onRequest)
    {
        _requesters.insert_or_assign(typeid(T), std::move(onRequest));
    }

    /// An earlier responder stays.
    template <std::derived_from<Family> T>
    bool TryRegisterResponse(std::function<T()> onRequest)
    {
        return _requesters.try_emplace(typeid(T), std::move(onRequest)).second;
    }

    /// Nothing when `T` has no responder.
    template <std::derived_from<Family> T>
    std::optional<T> TryRequest() const
    {
        const auto responder = _requesters.find(typeid(T));
        if (responder == _requesters.end())
            return std::nullopt;
        return std::any_cast<std::function<T()>>(responder->second)();
    }

    /// Waits, without limit, until `T` has a responder.
    template <std::derived_from<Family> T>
    Task<T> RequestAsync() const
    {
        co_await WaitForResponder(typeid(T));
        co_return TryRequest<T>().value();
    }

private:
    template <class T>
    std::shared_ptr<Event<const T&>> Handlers() const
    {
        return std::static_pointer_cast<Event<const T&>>(FindHandlers(typeid(T)));
    }
};

}
