/*
 * Stands in for the social apps by writing each post to the journal. Messages, images and videos
 * for a SocialApp are recorded without an answer. The Facebook calls all go through Post, which
 * picks one of the listener's three callbacks from the device settings and queues it with Later.
 */
#include "device/journal.h"
#include "device/later.h"
#include "device/settings.h"
#include "device/sharing/share_sheet.h"
#include "device/sharing/social_sharing.h"
#include "runtime/call_if_set.h"

namespace Tumbletile::Device
{

namespace
{

// `kind` becomes the key of the content: an image gives an entry with `app`, `image` and perhaps
// `message`. An empty message is still written, since only an absent one is left out.
void Record(const std::string& app, const std::string& kind, const std::string& content,
            const std::optional<std::string>& message = {})
{
    Json entry = Json::Object();
    entry.Set("app", app);
    entry.Set(kind, content);
    if (message)
        entry.Set("message", *message);
    Journal::Write("social_posts", entry);
}

class LocalSocialSharing : public SocialSharing
{
public:
    void ShareMessage(SocialApp app, const std::string& message) override { Record(EnumName(app), "message", message); }

    void ShareImage(SocialApp app, const std::string& path, const std::optional<std::string>& message) override
    {
        Record(EnumName(app), "image", path, message);
    }

    void ShareVideo(SocialApp app, const std::string& path) override { Record(EnumName(app), "video", path); }

    void ShareFacebookLink(const std::string& url, FacebookSharingListener listener) override
    {
        Post("link", url, std::move(listener));
    }

    void ShareFacebookImage(std::span<const std::byte> pixels, FacebookSharingListener listener) override
    {
        // Only the size is passed on, so nothing holds the span after the call, when its bytes may
        // be gone.
        Post("image", std::to_string(pixels.size()) + " bytes", std::move(listener));
    }

    void ShareFacebookVideo(const std::string& path, FacebookSharingListener listener) override
    {
        Post("video", path, std::move(listener));
    }

private:
    void Post(const std::string& kind, const std::string& content, FacebookSharingListener listener)
    {
        // Being offline outranks `share_result`. Unset, that setting means success here, whereas
        // the share sheet then asks the player; Unknown counts as a cancel, like NotShared. Posts
        // that fail or are cancelled leave no entry and use up no number.
        if (!Settings::Online())
            Later([listener] { CallIfSet(listener.onError, "The network cannot be reached."); });
        else if (Settings::Get("share_result", ShareResult::Shared) != ShareResult::Shared)
            Later([listener] { CallIfSet(listener.onCancel); });
        else
        {
            Record("Facebook", kind, content);
            // The id is made as Post runs and not when the callback does, so the first success is
            // `post-1` and the next `post-2`, in the order of the calls.
            Later([listener, id = "post-" + std::to_string(++_posts)] { CallIfSet(listener.onSuccess, id); });
        }
    }

    int _posts = 0;
};

}

std::unique_ptr<SocialSharing> SocialSharing::MakeLocal()
{
    return std::make_unique<LocalSocialSharing>();
}

}
