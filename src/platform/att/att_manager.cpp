/*
 * Puts the tracking question to one provider and turns the outcome into a status event. Without a
 * prompt the status is Disabled; an open prompt leaves it unchanged until the answer, and one that
 * does not open settles it at once.
 */
#include "platform/att/att_manager.h"

namespace Tumbletile
{

AttManager& AttManager::Instance()
{
    static AttManager instance(std::make_unique<AndroidAttProvider>());
    return instance;
}

AttManager::AttManager(std::unique_ptr<IAttProvider> provider) : _attProvider(std::move(provider))
{
    _attProvider->OnAttPopupClosed.Add(this, &AttManager::OnPopupClosed);
}

void AttManager::TryShowPopup()
{
    if (!_attProvider->DoesHandleAtt())
        SetStatus(AttStatus::Disabled);
    else if (_attProvider->ShowAttPopup())
        OnAttShown.Invoke();
    else
        OnPopupClosed(_attProvider->IsAttAccepted());
}

void AttManager::OnPopupClosed(bool isAccepted)
{
    SetStatus(isAccepted ? AttStatus::Accepted : AttStatus::Declined);
}

void AttManager::SetStatus(AttStatus status)
{
    _status = status;
    OnAttStatusChanged.Invoke(status);
}

}
