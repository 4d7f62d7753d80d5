#pragma once

#include "foundation/singletons/persistent_singleton_behaviour.h"

#include <vector>

namespace Tumbletile
{

/// Takes the back key while it is the newest to have registered.
class IBackButtonListener
{
public:
    virtual ~IBackButtonListener() = default;
    virtual void OnBackButtonPressed() = 0;
};

/// Sends each press of the back key to its subscribers, and then to the close button within reach, or else to the
/// topmost window.
class BackButtonController final : public PersistentSingletonBehaviour<BackButtonController>
{
public:
    static Event<>& OnBackButtonPressedEvent();

    /// Puts the target on top, also when it is registered already.
    static void Register(const Ref<IBackButtonListener>& target);
    static void Unregister(const Ref<IBackButtonListener>& target);

    void OnUpdate() override;

private:
    std::vector<Ref<IBackButtonListener>> _listeners;
};

}
