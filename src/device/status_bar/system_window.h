#pragma once

#include "device/service.h"

#include <functional>

namespace Tumbletile::Device
{

/// The window that the platform gives the game, with its system bars. All but the last two calls belong on the
/// platform's UI thread.
class SystemWindow : public Service<SystemWindow>
{
public:
    static std::unique_ptr<SystemWindow> MakeLocal();

    virtual int GetSystemUiVisibility() const = 0;
    virtual void SetSystemUiVisibility(int visibility) = 0;
    virtual void SetFlags(int flags) = 0;
    virtual void SetDecorFitsSystemWindows(bool fits) = 0;
    virtual void SetStatusBarColor(int argb) = 0;
    virtual void ShowInsets(int types) = 0;
    virtual void HideInsets(int types) = 0;

    virtual int GetFlags() const = 0;
    virtual void RunOnUiThread(std::function<void()> action) = 0;
};

}
