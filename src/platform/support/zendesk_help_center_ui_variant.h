#pragma once

#include "device/support/help_center_view.h"

namespace Tumbletile
{

/// The help centre with only this game's categories, and without the articles' authors.
class ZendeskHelpCenterUIVariant final : public Device::HelpCenterView
{
public:
    using HelpCenterView::HelpCenterView;

protected:
    void RenderMyHelpCenter() override;
    void InitArticleRow(const ArticleRow& row, const Device::HelpCenter::Article& article) const override;
    void ClearArticleView() override;

private:
    void RenderCategory(const Device::HelpCenter::Category& category);
};

}
