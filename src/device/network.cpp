/*
 * Reports a local area network while the settings say online, and no network otherwise.
 */
#include "device/network.h"

#include "device/settings.h"

namespace Tumbletile::Device
{

NetworkReachability InternetReachability()
{
    return Settings::Online() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}
