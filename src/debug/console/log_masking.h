#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Tumbletile
{

/// What the console hides in every line before it lists one: the receipts, and each secret value the game now holds
/// (the analytics service's keys, the installation's token). Any thread may mask; the main thread sets the values.
class LogMasking
{
public:
    static constexpr std::string_view Mask = "***";

    void SetSecrets(std::vector<std::string> secrets);
    std::string Apply(std::string_view line) const;

    /// The analytics service's four keys and the installation's token, as they stand.
    static std::vector<std::string> CurrentSecrets();

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _secrets;
};

}
