/*
 * Builds and drives the help centre's screens: a list of sections with their articles, an error
 * card and a page for one article. Open starts Load, which fetches the data from SupportDesk and
 * then either has the list rendered or shows the error card. Tapping an article's row leads to
 * ShowArticle, and CloseArticle goes back to the list without loading again.
 */
#include "device/support/help_center_view.h"

#include "engine/scene/template.h"
#include "kit/kit.h"
#include "runtime/log.h"
#include "runtime/strings.h"

namespace Tumbletile::Device
{

// The error card, the article page and the spinner start hidden, which leaves the list page
// showing. Braced initialisers run from top to bottom, so the retry button lands below the error's
// text, and the title is the first thing in the article's card.
HelpCenterView::Parts HelpCenterView::BuildParts(Ui::Node root)
{
    const Ui::Node list =
        root.Column({.spacing = 20}).Named("HelpList").Fill({.left = 32, .right = 32, .top = 24, .bottom = 32});
    const Ui::Scroller sections = Kit::ScrollList(list);
    const auto contact = Kit::Button(list, "SupportContact", Tone::Go, Localized("support_contact", "Contact us"),
                                     {.icon = "glyphs/mail"});

    const Ui::Node error = Kit::Card(root).Named("HelpError").Width(900).At(Ui::Anchor::Center).Hidden();
    Kit::Icon(error, "icons/warning", 180);
    Kit::Body(error, Localized("support_unreachable", "The help centre cannot be reached. Check your connection."));

    const Ui::Node article = root.Child("HelpArticle").Fill(32).Hidden();
    const Ui::Scroller reader = Kit::ScrollList(article);
    const Ui::Node target = Kit::Card(reader.content).Column({.spacing = 32});

    return {
        .listPage = list,
        .content = sections.content,
        .loadingIndicator = Kit::Spinner(root).At(Ui::Anchor::Center).Hidden(),
        .errorScreen = error,
        .retryButton = Kit::Button(error, "SupportRetry", Tone::Calm, Localized("support_retry", "Try again")),
        .contactButton = contact,
        .articlePage = article,
        .articleScroll = reader.view,
        .articleRenderTarget = target,
        .articleTitle = Kit::Heading(target, {}, TextAlign::Left),
    };
}

// Cuts out whatever stands between `<` and the next `>`: `Hi <b>you</b> &amp; me` becomes `Hi you
// & me`. A `<` that is never closed stays in the text with all that follows it.
std::string HelpCenterView::RemoveHtml(std::string_view text)
{
    std::string plain;
    while (!text.empty())
    {
        // Without a `<`, `open` is npos, and a search from there finds nothing, so a lone `>` ends
        // the loop too and is kept.
        const auto open = text.find('<');
        const auto close = text.find('>', open);
        if (close == text.npos)
            break;
        plain += text.substr(0, open);
        text.remove_prefix(close + 1);
    }
    // `&amp;` is the only entity that is decoded.
    return Strings::Replace(plain.append(text), "&amp;", "&");
}

void HelpCenterView::OnAttach()
{
    _parts.retryButton->OnClick.Add(this, &HelpCenterView::Open);
    _parts.contactButton->OnClick.Add(this, [this] { OnContactRequested.Invoke(); });
}

void HelpCenterView::Open()
{
    Owner()->SetActive(true);
    CloseArticle();
    // An earlier load is stopped first, or a retry could leave two of them filling the same list.
    _loading.Stop();
    _loading = StartRoutine(Load());
}

void HelpCenterView::CloseArticle()
{
    _parts.articlePage->SetActive(false);
    _parts.listPage->SetActive(true);
}

Task<> HelpCenterView::Load()
{
    _parts.content.Hidden();
    _parts.errorScreen->SetActive(false);
    _parts.loadingIndicator->SetActive(true);
    try
    {
        _helpCenter = co_await SupportDesk::Get().GetHelpCenter();
    }
    catch (const InvalidOperationException& error)
    {
        // Other kinds of exception leave the routine. After this one the content stays hidden, and
        // `_helpCenter` keeps what it held before.
        Log::Warning(error.what());
        _parts.loadingIndicator->SetActive(false);
        _parts.errorScreen->SetActive(true);
        co_return;
    }
    _parts.content.Active(true);
    BuildThenCreate([this] { RenderMyHelpCenter(); });
}

void HelpCenterView::AddSectionRow(const std::string& categoryName, const std::string& sectionName,
                                   std::int64_t sectionId)
{
    // An empty category name leaves out the heading, so a section can follow another under the
    // same one.
    if (!categoryName.empty())
        Kit::Title(_parts.content, categoryName, Tone::Calm, 64).Named("HelpCategory").Height(100);
    const Ui::Node section = Kit::Card(_parts.content).Named("HelpSection");
    Kit::Heading(section, sectionName, TextAlign::Left);
    // Rows keep the order of `_helpCenter.articles`. A section that no article matches still gets
    // its card and heading.
    for (const HelpCenter::Article& article : _helpCenter.articles)
    {
        if (article.sectionId == sectionId)
            AddArticleRow(section, article);
    }
}

void HelpCenterView::AddArticleRow(Ui::Node section, const HelpCenter::Article& article)
{
    const Ui::Node row = Kit::WellRow(section).TakeTaps().Hidden();
    // The article is captured by value, so the row does not depend on `_helpCenter`, which the
    // next load replaces.
    row.Add<Ui::Button>()->OnClick.Add(this, [this, article] { ShowArticle(article); });
    const Ui::Node texts = row.Column().Grow();
    const Ui::Node title = Kit::Body(texts, {}, TextAlign::Left);
    const Ui::Node author = Kit::Caption(texts, article.author, TextAlign::Left);
    const Ui::Node details = row.Row({.spacing = 8}).Width(130);
    Kit::Icon(details, "👍", 48);
    const Ui::Node votes = Kit::Caption(details, {});
    Kit::Icon(row, "glyphs/right", 44).Tint(Kit::Palette::FaintInk);
    // The row is hidden and its title and votes are empty up to here; InitArticleRow gets them
    // together with the article.
    InitArticleRow({.root = row, .title = title, .author = author, .details = details, .votes = votes}, article);
}

void HelpCenterView::ShowArticle(const HelpCenter::Article& article)
{
    // The article page is reused, so without this the new paragraphs would be added below those of
    // the article before.
    ClearArticleView();
    _parts.articleTitle->SetText(RemoveHtml(article.title));
    // The lambda refers to `article` by reference, so it must run before this method returns.
    // Splitting at `</p>` turns `<p>One</p><p>Two</p>` into `<p>One` and `<p>Two`, and RemoveHtml
    // then takes off the opening tags.
    BuildThenCreate([&] {
        for (const std::string& paragraph :
             Strings::Split(article.body, "</p>", Strings::SplitOptions::TrimAndRemoveEmpty))
            Kit::Body(_parts.articleRenderTarget, RemoveHtml(paragraph), TextAlign::Left);
    });
    _parts.listPage->SetActive(false);
    _parts.articlePage->SetActive(true);
    // The scroll view is shared by all articles and would otherwise keep the place where the last
    // one was left.
    _parts.articleScroll->SetVerticalNormalizedPosition(1);
}

}
