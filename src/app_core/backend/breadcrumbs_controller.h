#pragma once

namespace Tumbletile::BreadcrumbsController
{

/// Start-up hook: switches breadcrumbs as the last launch left them, and from then on as "BreadcrumbsConfig" says.
void BeforeSceneLoad();

}
