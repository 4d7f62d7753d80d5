#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

/// The home screen's way to the leaderboard. Until that is unlocked it is grey, and says when it will be.
class LeaderBoardButton final : public Component
{
public:
    static constexpr int UnlockLevelIndex = 20;

    struct Wiring
    {
        Ref<Ui::Button> myButton;
        Ref<SceneObject> leaderboardToolkit;
        Ref<Ui::Image> leaderboardImage;
    };

    explicit LeaderBoardButton(Wiring wiring) : _ui(std::move(wiring)) {}

    static void OpenLeaderBoard();
    void TryOpenLeaderBoard();
    void Refresh();

    void OnCreate() override;
    void OnEnable() override { Refresh(); }

private:
    void ShowTooltip();

    Wiring _ui;
};

Ref<LeaderBoardButton> BuildLeaderBoardButton(Ui::Node parent);

}
