#pragma once

namespace Tumbletile
{

struct VipData;

/// Gives the per-app configuration its three popups.
void SetVipTemplates(VipData& vipData);

}
