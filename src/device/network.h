#pragma once

#include "runtime/enum_names.h"

namespace Tumbletile::Device
{

enum class NetworkReachability
{
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};
TUMBLETILE_ENUM_NAMES(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork);

/// Whether a network interface is up, which does not prove a connection.
NetworkReachability InternetReachability();

}
