#pragma once

namespace Tumbletile
{

class IModuleStatus;

/// The start actions of the store's rows in the module table.
void StartNativeMarket();
void StartStore();
void StartVip();

/// Null while there is no market.
IModuleStatus* NativeMarketStatus();

/// Start-up hook: makes the spender profile, which outlives the scenes.
void CreateUserProfile();

}
