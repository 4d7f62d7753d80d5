#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace Tumbletile::Device
{

/// Base of each service's interface, and the one way in which the game reaches it: `Vibrator::Get().Vibrate(20)`.
///
///     class Vibrator : public Service<Vibrator>
///     {
///     public:
///         static std::unique_ptr<Vibrator> MakeLocal(); // defined beside LocalVibrator
///         virtual void Vibrate(int milliseconds) = 0;
///     };
template <class Interface>
class Service
{
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    /// The service, which is the local implementation, made on first use, unless a test has replaced it. Any thread.
    static Interface& Get()
    {
        Slot& slot = TheSlot();
        std::lock_guard lock(slot.mutex);
        if (!slot.instance)
        {
            slot.instance = Interface::MakeLocal();
        }
        return *slot.instance;
    }

    /// Puts another implementation in its place. Call it before the code under test first uses the service.
    template <class Implementation, class... Args>
    static Implementation& Replace(Args&&... args)
    {
        auto replacement = std::make_unique<Implementation>(std::forward<Args>(args)...);
        Implementation& result = *replacement;
        Slot& slot = TheSlot();
        std::lock_guard lock(slot.mutex);
        slot.instance = std::move(replacement);
        return result;
    }

protected:
    Service() = default;

private:
    struct Slot
    {
        std::mutex mutex;
        std::unique_ptr<Interface> instance;
    };

    static Slot& TheSlot()
    {
        static Slot slot;
        return slot;
    }
};

}
