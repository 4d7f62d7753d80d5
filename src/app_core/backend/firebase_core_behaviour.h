#pragma once

#include "device/network.h"
#include "engine/scene/component.h"

namespace Tumbletile
{

/// Keeps three keys of the crash report up to date: the network, the focus, and whether the game is quitting. It is
/// made once the backend is ready.
class FirebaseCoreBehaviour : public Component
{
public:
    static constexpr std::string_view NetworkKey = "ml-network";
    static constexpr std::string_view FocusKey = "ml-focus";
    static constexpr std::string_view QuitKey = "ml-quit";

    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    void WriteNetworkKey();

    Device::NetworkReachability _oldNetworkReachability = Device::NetworkReachability::NotReachable;
};

}
