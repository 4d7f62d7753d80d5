#pragma once

#include "runtime/event.h"
#include "runtime/ref.h"

#include <memory>

namespace Tumbletile
{

/// The platform's own way of asking for a rating.
class IAppRatingPopup : public Tracked
{
public:
    virtual void ShowRatingPopup() = 0;
};

/// A popup that tells what the player answered.
class IAppRatingCustomPopup : public IAppRatingPopup
{
public:
    Event<> OnRated;
    Event<> OnNeverRemind;
    Event<> OnRemindMeLater;
};

/// The system's prompt never tells the answer, so each showing counts as "later".
class AppRatingPopupIos final : public IAppRatingCustomPopup
{
public:
    void ShowRatingPopup() override { OnRemindMeLater.Invoke(); }
};

class AppRatingPopupEditor final : public IAppRatingPopup
{
public:
    void ShowRatingPopup() override;
};

/// For a platform that has no store.
class AppRatingPopupDummy final : public IAppRatingPopup
{
public:
    void ShowRatingPopup() override {}
};

namespace AppRatingPopupFactory
{

std::unique_ptr<IAppRatingPopup> CreateImplementation();

}

/// Posts the opening of the game's own store page to the main thread.
void OpenOwnStorePage();

}
