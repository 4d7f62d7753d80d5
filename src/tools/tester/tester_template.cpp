/*
 * Builds the tester's screen in code and hands its widgets to a new controller. The page has a
 * section each for the pass, the replay, the level database and the solver rows. The controller
 * also receives a template that creates solvers, and each solver is given the row builder and the
 * container its row belongs in. Apart from closing the page, no click is handled here: the buttons
 * only travel on through the wiring.
 */
#include "tools/tester/tester_template.h"

#include "engine/host/quit_signals.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/canvases.h"
#include "kit/frames.h"
#include "kit/plain.h"
#include "tools/solver/level_solver.h"
#include "tools/tester/distribution_info_view.h"
#include "tools/tester/tester_controller.h"

namespace Tumbletile::Tester
{

namespace
{

constexpr std::string_view Instructions =
    "Run tests every level of the range that has no fallback seed yet: each seed is played many times, and filed "
    "by how often it was won. The results go to the tester folder of the data folder. Report lists the levels that "
    "are done.";

// An empty line of text that takes the free width of its row; a caller wanting a fixed width must
// undo the growth.
Ui::Node RichLine(Ui::Node parent, float size = 32)
{
    return parent.Label({}, {.size = size, .align = TextAlign::Left, .wrap = false}, {.color = Kit::Plain::Ink}).Grow();
}

}

// Lays out one solver's progress in three rows: index and hash, seeds and kinds, then state and
// stop button. The labels start empty and are passed to the view, which holds them from then on.
Ref<DistributionInfoView> BuildDistributionInfoView(Ref<SceneObject> parent)
{
    namespace Plain = Kit::Plain;
    const Ui::Node row = Ui::Node(parent).Column({.spacing = 8, .padding = Ui::Insets::All(16)}).Named("SolverRow");
    // The background is kept out of the column's layout, so it takes no place among the three
    // rows.
    row.Icon(Kit::Frames::Rounded(12)).Tint(Plain::Ground).IgnoreLayout();

    const Ui::Node top = Plain::Row(row);
    // Grow(0) cancels the growth set by RichLine, so the index keeps its width of 120 and the hash
    // takes the rest.
    const Ui::Node index = RichLine(top, 36).Grow(0).Width(120);
    const Ui::Node hash =
        top.Label({}, {.size = 24, .minSize = 14, .font = TextFont::Monospace, .align = TextAlign::Left, .wrap = false},
                  {.color = Plain::Ink.WithAlpha(0.7f)})
            .Grow();

    const Ui::Node middle = Plain::Row(row);
    const Ui::Node seeds = RichLine(middle);
    const Ui::Node kinds = RichLine(middle);

    const Ui::Node bottom = Plain::Row(row);
    const Ui::Node state = bottom.Label({}, {.size = 28, .align = TextAlign::Left}, {.color = Plain::Ink}).Grow();
    const Ui::Node stop = bottom.Button("StopSolver").Size(420, 76);
    const Ui::Node face = stop.Image(Kit::Frames::Rounded(12)).Fill();
    const Ui::Node label =
        stop.Label({}, {.size = 28, .minSize = 18, .align = TextAlign::Center, .wrap = false}, {.color = Plain::Ink})
            .Fill(Ui::Insets::Symmetric(12, 4));
    // The button is made of a separate image and label, so it must be told which graphic is its
    // own. The view gets the same image as `buttonImage`.
    stop.Get<Ui::Button>()->SetTargetGraphic(face);

    return Ui::Node(row).Add<DistributionInfoView>({
        .hashText = hash,
        .levelIndexText = index,
        .distributionText = seeds,
        .uniqueTilesAttemptText = kinds,
        .searchingStateText = state,
        .stopButton = stop,
        .buttonImage = face,
        .stopButtonText = label,
    });
}

Ref<TesterController> BuildTesterScreen()
{
    namespace Plain = Kit::Plain;
    const auto canvas = Kit::Canvas("TesterCanvas", Kit::Layer::Pages);
    const auto page = Plain::Page(canvas, "Tester", "Level tester");
    // This screen is the whole program's front page, so closing it asks the program to quit.
    Ui::Node(page.close).Get<Ui::Button>()->OnClick.Add(page.root.Object().Get(), [] { QuitSignals::Request(); });

    const Ui::Node about = Plain::Section(page.body, "Pass");
    // Blank until the controller fills it through `summaryText`; the replay's label further down
    // starts blank in the same way.
    const Ui::Node summary = Plain::Label(about, "");
    Plain::Label(about, Instructions).Tint(Plain::Ink.WithAlpha(0.7f));
    const Ui::Node commands = Plain::Row(about);
    const auto run = Plain::Button(commands, "Run", "Run", Tone::Go);
    const auto report = Plain::Button(commands, "Report", "Report");

    const Ui::Node replay = Plain::Section(page.body, "Replay on the game's board");
    const Ui::Node replayRow = Plain::Row(replay);
    const Ui::Node replayName = Plain::Label(replayRow, "").Grow();
    const auto replayButton = Plain::Button(replayRow, "Replay", "Replay");
    Ui::Node(replayButton).Width(300);

    const Ui::Node database = Plain::Section(page.body, "Level database");
    const Ui::Node databaseRow = Plain::Row(database);
    // This hint stands until a migration replaces it with its target and then its outcome.
    const Ui::Node databaseText = Plain::Label(databaseRow, "Settings: level_database.json in the data folder").Grow();
    const auto migrate = Plain::Button(databaseRow, "Migrate", "Migrate");
    Ui::Node(migrate).Width(300);

    const Ui::Node rows = Plain::Section(page.body, "Solvers");
    // The solver template below captures this reference by value, because it is called after this
    // function has returned.
    const Ref<SceneObject> container = rows.Object();

    // Beside the screen, which a replay hides.
    return SceneObject::Create("TesterController")
        ->Add<TesterController>({
            .SolverTemplate =
                [container](Ref<SceneObject> parent) {
                    // Each call makes a new solver under the parent it is given, while its
                    // progress row is meant for the shared container on the page.
                    return SceneObject::Create("LevelSolver", parent)
                        ->Add<LevelSolver>({.distributionInfoViewTemplate = BuildDistributionInfoView,
                                            .distributionInfoContainer = container});
                },
            .runButton = run,
            .reportButton = report,
            .summaryText = summary,
            .replayButton = replayButton,
            .replayText = replayName,
            .screen = page.root.Object(),
            .migrateButton = migrate,
            .databaseText = databaseText,
        });
}

}
