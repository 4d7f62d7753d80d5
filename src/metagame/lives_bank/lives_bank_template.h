#pragma once

#include "engine/ui/node.h"
#include "metagame/lives_bank/lives_bank_controller.h"

namespace Tumbletile
{

/// Builds the bank's page into `content`, and its debug panel into `page`.
Ref<LivesBankController> BuildLivesBank(Ui::Node page, Ui::Node content, Ref<LiveRequestController> requestSystem,
                                        Ref<CommunityBadgeController> badge);

}
