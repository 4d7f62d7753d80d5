#pragma once

#include "platform/att/att_provider.h"
#include "runtime/enum_names.h"

namespace Tumbletile
{

enum class AttStatus
{
    Disabled,
    Accepted,
    Declined,
};
TUMBLETILE_ENUM_NAMES(AttStatus, Disabled, Accepted, Declined);

/// Asks the player for tracking authorisation, where the platform has such a question.
class AttManager : public Tracked
{
public:
    Event<> OnAttShown;

    /// Raised whenever the status is set, also to the same value.
    Event<AttStatus> OnAttStatusChanged;

    static AttManager& Instance();
    explicit AttManager(std::unique_ptr<IAttProvider> provider);

    AttStatus CurrentAttStatus() const { return _status; }
    std::string ProviderVersion() const { return _attProvider->Version(); }
    bool IsAttAnswered() const { return _attProvider->IsAttAnswered(); }
    void TryShowPopup();

private:
    void OnPopupClosed(bool isAccepted);
    void SetStatus(AttStatus status);

    std::unique_ptr<IAttProvider> _attProvider;
    AttStatus _status = AttStatus::Disabled;
};

}
