#pragma once

#include "debug/menu/debug_menu_page.h"

namespace Tumbletile
{

/// The service library's version and the state of each of its modules.
class MainPage final : public DebugMenuPage
{
public:
    static constexpr int Order = 0;

    std::string PageTitle() const override { return "Main"; }

    void OnStart() override;
};

}
