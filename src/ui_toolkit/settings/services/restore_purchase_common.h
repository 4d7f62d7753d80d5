#pragma once

#include "runtime/ref.h"

#include <functional>

namespace Tumbletile
{

/// Asks the market to restore the player's purchases, and tells the player how that went.
namespace RestorePurchaseCommon
{

using Action = std::function<void()>;

/// One request at a time: another is refused while it waits. The first action runs when the answer comes, and one of
/// the others when the player has closed the alert. With no market to ask, it fails at once.
void RestorePurchasesClicked(Action onFinishRestoreProcessAction = {}, Action onSuccessfulRestore = {},
                             Action onFailRestore = {});

bool HasMarket();

/// The bare request, which needs a market. It is answered once, and replaces an earlier one of the same requester.
void Restore(Tracked& requester, std::function<void(bool succeeded)> onAnswer);

}

}
