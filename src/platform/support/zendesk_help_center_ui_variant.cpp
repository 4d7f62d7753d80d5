/*
 * Draws the help centre with only the categories listed in the app's configuration.
 * RenderMyHelpCenter clears the list and adds each allowed category's sections, and the other
 * overrides adjust article rows and clear the article view.
 */
#include "platform/support/zendesk_help_center_ui_variant.h"

#include "app_core/declination/app_declination_manager.h"
#include "engine/ui/label.h"
#include "runtime/format.h"

#include <algorithm>
#include <ranges>

namespace Tumbletile
{

namespace
{

// Keeps the first children, as many as asked, and hides each of the others before destroying it.
void RemoveChildren(const Ui::Node& parent, int kept)
{
    const auto children = parent->Children();
    for (const auto& child : children | std::views::drop(kept))
    {
        child->SetActive(false);
        child->Destroy();
    }
}

}

void ZendeskHelpCenterUIVariant::RenderMyHelpCenter()
{
    // First, so that an error cannot leave it turning.
    _parts.loadingIndicator->SetActive(false);
    RemoveChildren(_parts.content, 0);
    for (const auto& category : _helpCenter.categories)
    {
        // The order is the help centre's, and an id configured twice still draws its category
        // once.
        if (std::ranges::count(AppDeclinationManager::Current()->faqIDs, category.id) > 0)
            RenderCategory(category);
    }
}

void ZendeskHelpCenterUIVariant::RenderCategory(const Device::HelpCenter::Category& category)
{
    std::string heading = RemoveHtml(category.name);
    for (const auto& section : _helpCenter.sections)
    {
        // The exchange empties the heading, so only the first section row carries it; a category
        // without sections shows nothing.
        if (section.categoryId == category.id)
            AddSectionRow(std::exchange(heading, {}), RemoveHtml(section.name), section.id);
    }
}

void ZendeskHelpCenterUIVariant::InitArticleRow(const ArticleRow& row, const Device::HelpCenter::Article& article) const
{
    row.root->SetName(Format("Article_{0}", article.id));
    row.author->SetActive(false);
    row.title->SetText(RemoveHtml(article.title));
    // Zero or negative sums stay hidden.
    row.details->SetActive(_helpCenter.showsVotes && article.voteSum >= 1);
    row.votes->SetText(ToText(article.voteSum));
    row.root->SetActive(true);
}

void ZendeskHelpCenterUIVariant::ClearArticleView()
{
    // The first child stays in place.
    RemoveChildren(_parts.articleRenderTarget, 1);
}

}
