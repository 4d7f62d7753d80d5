/*
 * Plays the support desk on the device itself: the help centre comes from a bundled JSON file, and
 * requests are written as files into the data folder's outbox. Both first pass through
 * `ReachDesk`, which waits and then throws if no settings were given or the desk counts as
 * unreachable. `Initialize` must therefore come before either, and a request also needs an
 * identity.
 */
#include "device/settings.h"
#include "device/support/support_desk.h"
#include "engine/assets/json_asset.h"
#include "engine/scene/waits.h"
#include "engine/storage/data_folder.h"
#include "kit/text.h"
#include "runtime/format.h"

namespace Tumbletile::Device
{

namespace
{

constexpr double AnswerSeconds = 0.3;

void Translate(std::string& key)
{
    // The key is also the fallback, so a text without a translation stays as the file has it.
    key = Localized(key, key).Resolve();
}

/// The name, less its ending, of the outbox's next request.
std::string NextOutboxName()
{
    // Takes the lowest number without a letter: after 0001 and 0002 comes outbox/request-0003, and
    // a removed 0001 is used again.
    for (int number = 1;; ++number)
    {
        const std::string name = Format("outbox/request-{0:D4}", number);
        if (!DataFolder::Exists(name + ".json"))
            return name;
    }
}

class LocalSupportDesk final : public SupportDesk
{
public:
    Task<> Initialize(SupportDeskSettings settings, std::string locale) override
    {
        _settings = std::move(settings);
        _locale = std::move(locale);
        return NextFrame();
    }

    void ClearStoredUser() override { _identity.reset(); }
    void SetAnonymousIdentity(SupportIdentity identity) override { _identity = std::move(identity); }

    Task<HelpCenter> GetHelpCenter() override
    {
        co_await ReachDesk();
        auto center = Assets::Load<HelpCenter>("config/device/help_center.json");
        for (auto& category : center.categories)
            Translate(category.name);
        for (auto& section : center.sections)
            Translate(section.name);
        for (auto& article : center.articles)
        {
            Translate(article.title);
            Translate(article.body);
        }
        co_return center;
    }

    Task<> CreateRequest(SupportRequest request, std::vector<std::string> attachments) override
    {
        // The identity only opens the way here; the sender written into the letter is the
        // request's own `requester`.
        if (!_identity)
            throw InvalidOperationException("A support request needs an identity.");
        co_await ReachDesk();

        // Nothing is awaited from here to the letter's writing, so two requests under way on the
        // main thread cannot pick the same name.
        const std::string name = NextOutboxName();
        // For the first request game.log is copied to outbox/request-0001-game.log. A file that
        // cannot be read is stored empty rather than stopping the request.
        for (const std::string& file : attachments)
            DataFolder::Write(name + "-" + file, DataFolder::Read(file).value_or(""));
        Json letter = ToJson(request);
        letter.Set("desk", _settings->address);
        letter.Set("locale", _locale);
        letter.Set("attachments", ToJson(attachments));
        DataFolder::Write(name + ".json", letter.ToString(JsonLayout::Pretty));
    }

private:
    Task<> ReachDesk() const
    {
        // The checks follow the wait, so going offline during it still makes the call fail.
        co_await DelayRealtime(AnswerSeconds);
        if (!_settings)
            throw InvalidOperationException("The support desk has not been started.");
        if (!Settings::Online() || Settings::IsOn("support_desk_fails"))
            throw InvalidOperationException("The support desk cannot be reached.");
    }

    std::optional<SupportDeskSettings> _settings;
    std::string _locale;
    std::optional<SupportIdentity> _identity;
};

}

std::unique_ptr<SupportDesk> SupportDesk::MakeLocal()
{
    return std::make_unique<LocalSupportDesk>();
}

}
