#pragma once

#include "debug/menu/debug_menu_page.h"

namespace Tumbletile
{

/// The service inventory's items, among them those that switch kinds of ads off.
class InventoryDebugMenu final : public DebugMenuPage
{
public:
    static std::optional<Color> TabColor() { return Color::Bytes(229, 177, 255); }

    std::string PageTitle() const override { return "Inventory"; }
    void OnStart() override;
    void OnEnable() override;

private:
    Task<> SubscribeWhenInventoryExists();
    void UpdateList();
    void AddItemButtons(const std::string& addText, const std::string& removeText, const std::string& itemId);

    std::vector<Ref<TextControl>> _contentList;
};

/// How this launch relates to the versions that ran before it, as it stood when the page first showed.
class InstallationInfoDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Installation Info"; }
    void OnStart() override;
};

}
