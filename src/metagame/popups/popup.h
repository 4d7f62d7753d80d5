#pragma once

#include "runtime/ref.h"

namespace Tumbletile
{

/// Which of a screen's two popup sequences a handler belongs to.
enum class SequencePriority
{
    BeforeChest,
    AfterChest,
};

/// A popup that the queue can show. It calls `IPopupManager::OnPopupClosed` when it closes.
class IPopup
{
public:
    virtual ~IPopup() = default;

    virtual void Show() = 0;
};

/// A source of popups, asked once in each run of its sequence. Handlers and popups must be `Tracked`, as components
/// are.
class IPopupHandler
{
public:
    /// The priority of a handler that takes part in no sequence.
    static constexpr int NotShown = -1;

    virtual ~IPopupHandler() = default;

    virtual SequencePriority GetSequencePriority() const = 0;

    /// The lowest comes first.
    virtual int Priority() const = 0;

    /// Registers with the popup manager.
    virtual void SendMyselfToPopup();

    /// Empty when there is nothing to show now.
    virtual Ref<IPopup> HandlePopupToShow() = 0;
};

}
