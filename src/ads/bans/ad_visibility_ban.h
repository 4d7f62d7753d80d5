#pragma once

#include <memory>
#include <string>

namespace Tumbletile
{

/// A reason why ads must stay hidden. A screen makes its own once, and adds and removes that one: two bans with the
/// same reason are different bans, and a copy is the same ban.
class AdVisibilityBan
{
public:
    explicit AdVisibilityBan(std::string banReason) : _banReason(std::make_shared<std::string>(std::move(banReason))) {}

    const std::string& BanReason() const { return *_banReason; }
    std::string ToString() const { return "Ban: " + BanReason(); }

    bool operator==(const AdVisibilityBan&) const = default;

private:
    std::shared_ptr<const std::string> _banReason;
};

}
