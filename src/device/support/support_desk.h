#pragma once

#include "device/service.h"
#include "runtime/json_record.h"
#include "runtime/task.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tumbletile::Device
{

/// The help centre's contents, in the player's language. Names, titles and bodies may hold HTML.
struct HelpCenter
{
    struct Category
    {
        std::int64_t id = 0;
        std::string name;

        void Fields(JsonFields& field);
    };

    struct Section
    {
        std::int64_t id = 0;
        std::int64_t categoryId = 0;
        std::string name;

        void Fields(JsonFields& field);
    };

    struct Article
    {
        std::int64_t id = 0;
        std::int64_t sectionId = 0;
        std::string title;
        std::string body;
        std::string author;
        int voteSum = 0;

        void Fields(JsonFields& field);
    };

    bool showsVotes = false;
    std::vector<Category> categories;
    std::vector<Section> sections;
    std::vector<Article> articles;

    void Fields(JsonFields& field);
};

struct SupportIdentity
{
    std::string name;
    std::string email;

    void Fields(JsonFields& field);
};

struct SupportCustomField
{
    std::int64_t id = 0;
    std::string value;

    void Fields(JsonFields& field);
};

struct SupportRequest
{
    SupportIdentity requester = {};
    std::string subject = {};
    std::string body = {};
    std::vector<std::string> tags = {};
    std::vector<SupportCustomField> customFields = {};

    void Fields(JsonFields& field);
};

struct SupportDeskSettings
{
    std::string address;
    std::string appId;
    std::string clientId;

    void Fields(JsonFields& field);
};

/// The client of the support desk. Its tasks fail while the device is offline. Main thread only.
class SupportDesk : public Service<SupportDesk>
{
public:
    static std::unique_ptr<SupportDesk> MakeLocal();

    /// Needs no network.
    virtual Task<> Initialize(SupportDeskSettings settings, std::string locale) = 0;
    virtual void ClearStoredUser() = 0;
    virtual void SetAnonymousIdentity(SupportIdentity identity) = 0;
    virtual Task<HelpCenter> GetHelpCenter() = 0;

    /// Needs an identity. Attachments are names of files in the data folder.
    virtual Task<> CreateRequest(SupportRequest request, std::vector<std::string> attachments) = 0;
};

}
