/*
 * Lists the JSON names of the support desk's records. The help centre is read from its asset
 * through them, and a request is written to the outbox through them, so a changed name no longer
 * matches the data.
 */
#include "device/support/support_desk.h"

namespace Tumbletile::Device
{

void HelpCenter::Category::Fields(JsonFields& field)
{
    field("id", id);
    field("name", name);
}

void HelpCenter::Section::Fields(JsonFields& field)
{
    field("id", id);
    field("category", categoryId);
    field("name", name);
}

// Two names differ from their members: `sectionId` is "section" and `voteSum` is "votes".
void HelpCenter::Article::Fields(JsonFields& field)
{
    field("id", id);
    field("section", sectionId);
    field("title", title);
    field("body", body);
    field("author", author);
    field("votes", voteSum);
}

void HelpCenter::Fields(JsonFields& field)
{
    field("showsVotes", showsVotes);
    field("categories", categories);
    field("sections", sections);
    field("articles", articles);
}

void SupportIdentity::Fields(JsonFields& field)
{
    field("name", name);
    field("email", email);
}

void SupportCustomField::Fields(JsonFields& field)
{
    field("id", id);
    field("value", value);
}

// The local desk adds "desk", "locale" and "attachments" to this same object, so a new field must
// not take those names.
void SupportRequest::Fields(JsonFields& field)
{
    field("requester", requester);
    field("subject", subject);
    field("body", body);
    field("tags", tags);
    field("custom_fields", customFields);
}

void SupportDeskSettings::Fields(JsonFields& field)
{
    field("address", address);
    field("appId", appId);
    field("clientId", clientId);
}

}
