#pragma once

#include "device/support/support_desk.h"

namespace Tumbletile::ZendeskSupportProvider
{

/// The twenty fields that tell the support desk which game and device a rating's feedback is from.
std::vector<Device::SupportCustomField> AddIdentifierCustomFields();

}
