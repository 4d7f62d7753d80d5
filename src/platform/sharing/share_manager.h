#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Tumbletile
{

/// Lets the player recommend the game to friends.
class ShareManager
{
public:
    static ShareManager& Instance();

    /// A text that is absent is taken from the module's own.
    void Share(std::function<void()> onShare, std::optional<std::string> customSharingMessage,
               std::optional<std::string> customSharingPopupTitle, std::optional<std::string> customSharingSubject);
};

}
