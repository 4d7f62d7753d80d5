#pragma once

#include "device/support/support_desk.h"
#include "engine/ui/node.h"
#include "engine/ui/scroll_view.h"

namespace Tumbletile::Device
{

/// The support desk's help centre: a list of sections with their articles, and a page for reading one. A game says
/// which sections are listed, and how an article's row is filled.
class HelpCenterView : public Component
{
public:
    struct Parts
    {
        Ref<SceneObject> listPage;
        Ui::Node content;
        Ref<SceneObject> loadingIndicator;
        Ref<SceneObject> errorScreen;
        Ref<Ui::Button> retryButton;
        Ref<Ui::Button> contactButton;
        Ref<SceneObject> articlePage;
        Ref<Ui::ScrollView> articleScroll;
        /// Its first child is the title.
        Ui::Node articleRenderTarget;
        Ref<Ui::Label> articleTitle;
    };

    /// It is inactive until it has been filled.
    struct ArticleRow
    {
        Ref<SceneObject> root;
        Ref<Ui::Label> title;
        Ref<SceneObject> author;
        Ref<SceneObject> details;
        Ref<Ui::Label> votes;
    };

    Event<> OnContactRequested;

    /// Fills `root`, on which the view's component then goes.
    static Parts BuildParts(Ui::Node root);
    static std::string RemoveHtml(std::string_view text);
    explicit HelpCenterView(Parts parts) : _parts(std::move(parts)) {}

    /// Fetches the contents anew.
    void Open();
    bool IsReading() const { return _parts.articlePage->ActiveInHierarchy(); }
    void CloseArticle();
    void OnAttach() override;

protected:
    virtual void RenderMyHelpCenter() = 0;
    virtual void InitArticleRow(const ArticleRow& row, const HelpCenter::Article& article) const = 0;
    virtual void ClearArticleView() = 0;

    /// With no heading when `categoryName` is empty.
    void AddSectionRow(const std::string& categoryName, const std::string& sectionName, std::int64_t sectionId);

    Parts _parts;
    HelpCenter _helpCenter;

private:
    Task<> Load();
    void AddArticleRow(Ui::Node section, const HelpCenter::Article& article);
    void ShowArticle(const HelpCenter::Article& article);

    Routine _loading;
};

}
