/*
 * Maps the first word of a script line to a function and runs it on the game. One table drives
 * both the lookup in RunVerb and the help text of DescribeVerbs, so a new command needs an entry
 * there and no other registration. Before a verb runs, RunVerb either opens the data alone or
 * launches the game, as the entry says. Verbs take their words from Arguments in order, and those
 * that check their input report a bad word by throwing StepFailed.
 */
#include "drive/verbs.h"

#include "drive/arguments.h"
#include "drive/game_driver.h"
#include "drive/level_survey.h"
#include "drive/looks.h"
#include "drive/sight.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "foundation/config/configuration_manager.h"
#include "metagame/hub/data_manager.h"
#include "runtime/format.h"
#include "runtime/json.h"
#include "runtime/parse.h"
#include "runtime/strings.h"

#include <iostream>
#include <optional>

namespace Tumbletile
{
namespace
{

void Tap(GameDriver& game, Arguments& arguments)
{
    // Coordinates are tried first, so a label whose text reads as a point cannot be tapped by
    // name.
    if (arguments.IsPoint())
        game.TapAt(arguments.Point());
    else
        game.Tap(arguments.Text());
}

void Drag(GameDriver& game, Arguments& arguments)
{
    // Taken in a statement of its own: C++ leaves the order of a call's arguments open, and the
    // two points could come out swapped.
    const Vector2 from = arguments.Point();
    game.Drag(from, arguments.Point());
}

void PressKey(GameDriver& game, Arguments& arguments)
{
    const std::string name = arguments.Word();
    const auto key = KeyFromName(name);
    if (!key)
        throw StepFailed("there is no key '" + name + "'");
    game.PressKey(*key);
}

void Focus(GameDriver& game, Arguments& arguments)
{
    const std::string state = arguments.Word();
    // Without this check, a misspelt "on" would count as off.
    if (state != "on" && state != "off")
        throw StepFailed("focus is 'on' or 'off'");
    game.SetFocus(state == "on");
}

// Playing on finds whatever comes within a few levels. What has not come by then waits for something else, such as a
// date, and would keep the player winning levels for ever.
constexpr int LevelsToReach = 10;

void Reach(GameDriver& game, Arguments& arguments)
{
    const std::string name = arguments.Text();
    // Lives outside the condition, which runs many times; it stays empty until the hub exists, and
    // then keeps the level of that first look.
    std::optional<int> firstLevel;
    game.PlayUntil(
        [&] {
            // Asked before the levels are counted, so a name that shows up together with the win
            // over the limit still succeeds.
            if (game.Shows(name))
                return true;
            if (const auto hub = DataManager::Get())
            {
                const int level = hub->GlobalLevelIndex();
                // On the first look value_or gives the level itself, so the difference is 0.
                // Starting from level 12, level 22 is still within the limit and level 23 fails.
                if (level - firstLevel.value_or(level) > LevelsToReach)
                    throw StepFailed(Format("more than {0} levels won without seeing '{1}'", LevelsToReach, name));
                firstLevel = firstLevel.value_or(level);
            }
            return false;
        },
        "reaching '" + name + "'");
}

// `skip to Wednesday 10:00` gives a script the same time of the week on whatever date it runs: the events' windows,
// and the hours that they must have left to invite a player, lie in the week.
void Skip(GameDriver& game, Arguments& arguments)
{
    // Peeks at the first word through a copy, so that Number below still finds it if it is not
    // "to".
    if (Arguments(arguments).Word() != "to")
    {
        game.Skip(arguments.Number());
        return;
    }
    arguments.Word();
    const std::string dayName = arguments.Word();
    const auto day = TryParseEnum<DayOfWeek>(dayName);
    if (!day)
        throw StepFailed("'" + dayName + "' is not a day of the week");
    const std::string time = arguments.Word();
    const auto timeOfDay = TimeSpan::TryParse(time);
    // The colon is asked for as well, so a bare number is refused whatever TryParse makes of it.
    // The range runs from 00:00 up to but not including 24:00.
    if (!timeOfDay || !Strings::Contains(time, ":") || *timeOfDay < TimeSpan() || *timeOfDay >= TimeSpan::FromDays(1))
        throw StepFailed("'" + time + "' is not a time of day such as 10:00");
    game.SkipTo(*day, *timeOfDay);
}

void SetDevice(GameDriver& game, Arguments& arguments)
{
    const std::string key = arguments.Word();
    game.SetDevice(key, arguments.Rest());
}

void PrintPref(GameDriver&, Arguments& arguments)
{
    std::cout << Prefs::Describe(arguments.Text()).value_or("(none)") << std::endl;
}

void ExpectPref(GameDriver&, Arguments& arguments)
{
    const std::string key = arguments.Word();
    const std::string expected = arguments.Text();
    // A missing value compares as "(none)", so expecting that text passes when nothing is stored.
    const std::string stored = Prefs::Describe(key).value_or("(none)");
    if (stored != expected)
        throw StepFailed(key + " is " + stored);
}

void SetPref(GameDriver&, Arguments& arguments)
{
    const std::string key = arguments.Word();
    const std::string written = Arguments(arguments).Rest();
    const std::string text = arguments.Text();
    // The order matters, since an integer would parse as a real too: 5 is stored as an integer,
    // 5.5 as a real, and five as a text.
    if (const auto integer = TryParse<int>(written))
        Prefs::SetInt(key, *integer);
    else if (const auto real = TryParse<float>(written))
        Prefs::SetFloat(key, *real);
    else
        Prefs::SetString(key, text);
}

// Leaves the rest of the record as the game stored it, so that a script need not know dates that depend on the day.
void AmendPref(GameDriver&, Arguments& arguments)
{
    const std::string key = arguments.Word();
    const std::string field = arguments.Word();
    const std::string text = arguments.Rest();
    auto record = Json::TryParse(Prefs::GetString(key));
    if (!record || !record->IsObject())
        throw StepFailed(key + " holds no record");
    // The value is JSON too, so a text needs its quotes: "red" with them, 3 or true without.
    const auto value = Json::TryParse(text);
    if (!value)
        throw StepFailed("the value is not JSON");
    record->Set(field, *value);
    Prefs::SetString(key, record->ToString());
}

void WriteFile(GameDriver&, Arguments& arguments)
{
    const std::string name = arguments.Word();
    DataFolder::Write(name, arguments.Rest());
}

void Configure(GameDriver&, Arguments& arguments)
{
    const std::string type = arguments.Word();
    const std::string text = arguments.Rest();
    Json fields;
    try
    {
        // Parse rather than TryParse, because its exception carries a message for the failure.
        fields = Json::Parse(text);
    }
    catch (const JsonException& error)
    {
        throw StepFailed("the fields are not JSON: " + error.Message());
    }
    if (!fields.IsObject())
        throw StepFailed("the fields are one JSON object");
    ConfigurationManager::OverrideFields(type, fields);
}

void ExpectInFile(GameDriver&, Arguments& arguments)
{
    const std::string name = arguments.Word();
    if (!Strings::Contains(DataFolder::Read(name).value_or(""), arguments.Rest()))
        throw StepFailed(name + " does not contain that");
}

// One command of the script language. RunVerb finds it by the first word of its usage, so that
// word must differ from those of the other entries.
struct Verb
{
    /// The name, then its arguments.
    std::string_view usage;
    std::string_view help;
    // A plain function pointer, so a lambda in the table cannot capture; what it needs comes
    // through the two parameters. It takes just its own words and leaves any surplus for RunVerb
    // to check.
    void (*run)(GameDriver& game, Arguments& arguments);
    /// At the top of a script, or straight after a relaunch, it acts before the game starts.
    bool prepares = false;
};

// The help prints the entries in this order. The verbs relaunch, reboot and kill are not here
// because ScriptedLaunch handles them before it calls RunVerb. An entry without the last value has
// the game launched first; true is for a verb that can work before the game runs.
constexpr Verb Verbs[] = {
    // Waiting.
    {"until NAME", "runs until it shows", [](GameDriver& game, Arguments& args) { game.Until(args.Text()); }},
    {"gone NAME", "runs until it no longer shows", [](GameDriver& game, Arguments& args) { game.Gone(args.Text()); }},
    {"wait SECONDS", "runs frames", [](GameDriver& game, Arguments& args) { game.RunSeconds(args.Number()); }},
    {"skip SECONDS | to DAY HH:MM", "moves the calendar on without frames: so long, or to that time of the week", Skip,
     true},
    {"sleep SECONDS",
     "lets time pass without frames, as while the machine sleeps: the calendar and the machine move on",
     [](GameDriver& game, Arguments& args) { game.Pass(args.Number()); }, true},

    // Input.
    {"tap NAME | X Y", "taps it once it shows and takes taps; fails if it stays covered or locked", Tap},
    {"drag X Y X Y", "drags from one point to the other", Drag},
    {"scroll NAME", "scrolls its list to the object or label",
     [](GameDriver& game, Arguments& args) { ScrollTo(game, args.Text()); }},
    {"key KEY", "presses a key; Escape is the back key", PressKey},
    {"type TEXT", "types text", [](GameDriver& game, Arguments& args) { game.Type(args.Text()); }},

    // Playing, by way of `GameDriver`.
    {"play N", "plays, from any screen, until N more levels are won",
     [](GameDriver& game, Arguments& args) { game.Play(args.Count()); }},
    {"reach NAME", "plays, from any screen, until it shows; fails after ten levels without it", Reach},
    {"home", "reaches the home screen with nothing over it", [](GameDriver& game, Arguments&) { game.GoHome(); }},
    {"lose", "opens a level if none is open, and fills the bar", [](GameDriver& game, Arguments&) { game.Lose(); }},
    {"slowness FACTOR", "makes the player take that many times as long over each tile",
     [](GameDriver& game, Arguments& args) { game.SetSlowness(args.Number()); }, true},
    {"survey N", "plays N levels, and prints the attempts and the time that each took",
     [](GameDriver& game, Arguments& args) { SurveyLevels(game, args.Count(), std::cout); }},
    {"monkey N", "makes N random taps, drags and back keys",
     [](GameDriver& game, Arguments& args) { game.Monkey(args.Count()); }},

    // The world outside the game.
    {"focus on | off", "brings the game back, or sends it to the background", Focus},
    {"zone NAME", "moves the device to that time zone, such as Pacific/Kiritimati, from now on",
     [](GameDriver& game, Arguments& args) { game.SetZone(args.Word()); }, true},
    {"device KEY VALUE", "changes a fact or fault of the device", SetDevice, true},
    {"file NAME TEXT", "writes a file of the data folder", WriteFile, true},
    {"set KEY VALUE", "stores an integer, a real or a text", SetPref, true},
    {"amend KEY FIELD JSON", "gives one field of a stored record that value", AmendPref, true},
    {"configure TYPE JSON", "gives fields of a configuration file other values for this launch", Configure, true},

    // Looking.
    {"screen", "prints the visible buttons and labels",
     [](GameDriver&, Arguments&) { std::cout << Sight::DescribeScreen() << std::flush; }},
    {"shot FILE.png", "saves a picture", [](GameDriver& game, Arguments& args) { game.Shot(args.Text()); }},
    {"look NAME", "saves tour/NAME.png once the screen has settled; fails on a raw key or a text that does not fit",
     [](GameDriver& game, Arguments& args) { LookAt(game, args.Text()); }},
    {"pref KEY", "prints a stored value, or (none)", PrintPref},
    {"expect KEY VALUE", "fails unless that value is stored", ExpectPref},
    {"contains NAME TEXT", "fails unless that file of the data folder contains the text", ExpectInFile},
    {"clean", "fails if an error has been logged or a non-fatal report made",
     [](GameDriver& game, Arguments&) { game.CheckClean(); }},

    // Measuring.
    {"meter", "from now on, times each frame with its draw list and new pictures",
     [](GameDriver& game, Arguments&) { game.StartMeter(); }, true},
    {"figures", "prints the time and memory used, and the meter's figures since the last time",
     [](GameDriver& game, Arguments&) { std::cout << game.Figures() << std::flush; }},
    {"watch N", "shows every Nth frame in a real window",
     [](GameDriver& game, Arguments& args) { game.Watch(args.Count()); }, true},
};

std::string_view NameOf(const Verb& verb)
{
    // A usage without a space, such as "home", is its own name: find gives npos, and substr then
    // takes the whole.
    return verb.usage.substr(0, verb.usage.find(' '));
}

}

void RunVerb(GameDriver& game, const std::string& verb, Arguments& arguments)
{
    const Verb* found = std::ranges::find(Verbs, verb, NameOf);
    if (found == std::end(Verbs))
        throw StepFailed("there is no command '" + verb + "'");
    // The first verb that does not prepare launches the game, so preparing verbs have to stand
    // before it to act on the start.
    if (found->prepares)
        game.OpenData();
    else
        game.LaunchGame();
    found->run(game, arguments);
    // Comes after the verb has taken the words it knows, so a line with words left over has
    // already acted by then.
    arguments.End();
}

std::string DescribeVerbs()
{
    std::string text;
    // The usage fills 21 columns, the same as in the LaunchVerbs text that main prints below it.
    // The added space keeps a longer usage apart from its help.
    for (const Verb& verb : Verbs)
        text.append("  ").append(Strings::PadRight(std::string(verb.usage) + " ", 21)).append(verb.help).append("\n");
    return text;
}

}
