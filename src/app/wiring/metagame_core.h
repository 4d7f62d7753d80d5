#pragma once

namespace Tumbletile
{

/// Start-up hook: gives the game configuration the templates of the running edition.
void ChooseTemplates();

/// For the first scene: the event hub, the remote overlay and the start-up controller, which makes the data hub.
void BuildMetaGame();

}
