#pragma once

#include "app_core/declination/app_declination.h"

namespace Tumbletile
{

/// Hands out the per-app configurations, which it reads on first use. One whose file is missing is empty.
class AppDeclinationManager
{
public:
    /// The running platform's.
    static Ref<AppDeclination> Current();

    static Ref<AppDeclinationAndroid> Android();
    static Ref<AppDeclinationIOS> IOS();
};

}
