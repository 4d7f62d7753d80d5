/*
 * Drives the settings window by taps, key presses and elapsed time, then checks what reaches the
 * screen, the stored preferences, the event subscribers and the ad consent. The fixture builds the
 * modal on its own canvas, either from the shipped configuration or from rows that a test writes
 * as JSON. A test then acts on rows by object name or visible text, and lets time run where a
 * transition has to finish before the next check. Switches, sliders and lists store their values
 * under "PP_Settings_" plus the row's name, so renaming a row also moves its stored value.
 */
#include "ads/bans/ad_visibility_ban_manager.h"
#include "device/journal.h"
#include "engine/host/application.h"
#include "engine/input/key.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "foundation/threading/thread_manager.h"
#include "metagame/config/game_configuration.h"
#include "platform/consent/consent_manager.h"
#include "platform/localization/localization_settings.h"
#include "support/engine_test.h"
#include "support/log_recorder.h"
#include "ui_toolkit/settings/entries/settings_list_entries.h"
#include "ui_toolkit/settings/language/language_selection_sub_panel.h"
#include "ui_toolkit/settings/language/settings_language_entry_view.h"
#include "ui_toolkit/settings/services/settings_service_entries.h"
#include "ui_toolkit/settings/settings_modal.h"
#include "ui_toolkit/settings/settings_sub_panel.h"
#include "ui_toolkit/settings/settings_template.h"
#include "ui_toolkit/settings/sub_panel_template.h"
#include "ui_toolkit/settings/views/settings_entry_view.h"

namespace Tumbletile
{

namespace
{

class SettingsTest : public EngineTest
{
protected:
    // GoogleTest constructs a new fixture for each test, so this setup runs again and the canvas
    // and the row list start out fresh.
    SettingsTest()
    {
        ThreadManager::InitializeAfterAssembliesLoaded();
        ThreadManager::InitializeAfterSceneLoad();
        LocalizationSettings::Install();
    }

    void ShowShipped() { Show(GameConfiguration::Get().settingsEntries.Get()); }

    // Takes bare row objects separated by commas and wraps them into the "entries" array, so
    // callers leave out the brackets. The rows are read into the fixture's own list, which a test
    // may have touched beforehand.
    void ShowRows(const std::string& rows)
    {
        ReadJson(Json::Parse(R"({"entries": [)" + rows + "]}"), *entries, JsonMode::Strict);
        Show(entries);
    }

    // Keeps the window in the fixture so that tests can reach its sub-panels later. The 0.3
    // seconds let the opening pass before a test starts tapping.
    void Show(Ref<SettingsEntries> rows)
    {
        window = Instantiate(BuildSettingsModal, canvas, rows);
        window->Show();
        RunSeconds(0.3);
    }

    // Matches the name of the row's object, such as "SettingSound", and not the setting's own name
    // "Sound". An unknown name gives an empty reference, which the caller must not dereference.
    Ref<Ui::Toggle> SwitchOf(const std::string& row) const
    {
        for (const auto& view : canvas->GetAllInChildren<SettingsEntryView>())
        {
            if (view->Owner()->Name() == row)
                return view->Owner()->GetInChildren<Ui::Toggle>();
        }
        return {};
    }

    Ui::Node canvas = Ui::Node::Canvas("Canvas");
    std::shared_ptr<SettingsEntries> entries = std::make_shared<SettingsEntries>();
    Ref<SettingsModal> window;
};

TEST_F(SettingsTest, ASubPanelWithATitleLendsItToTheTopBar)
{
    ShowShipped();
    const auto build = [](Ui::Node parent) -> Ref<SettingsSubPanel> {
        // The frame gets a different title from the panel, so seeing "Dummy" below shows that the
        // top bar took its text from the sub-panel and not from the frame.
        const ModalFrame frame = BuildSubPanelFrame(parent, "Placeholder");
        return frame.root.Add<DummySettingsSubPanel>(frame.setup);
    };
    Ref<SettingsSubPanel> subPanel;
    window->AddSubPanel(build, subPanel);
    Until("Dummy");
    Tap("SettingsBack");
    Until("Settings");
}

TEST_F(SettingsTest, ASwitchIsStoredAndAnnouncedAndBannersWaitForTheWindow)
{
    // Both subscribers write to one list, so a single comparison also checks their order: the
    // row's own event comes first with the new value, then the window-wide event with the entry.
    std::vector<std::string> announced;
    ShowShipped();
    GameConfiguration::Get().settingsEntries->Boolean("Music")->OnSettingInvoked.Add(
        [&](bool on) { announced.push_back(ToText(on)); });
    SettingsModal::OnSettingInvoked().Add([&](SettingsEntryAbstract& entry) { announced.push_back(entry.Name()); });
    EXPECT_FALSE(Prefs::HasKey("PP_Settings_Music"));
    Tap("Music");
    // The fallback of -1 tells a missing key from a stored 0. The first tap stores 0, so this
    // switch starts on although nothing has been written for it.
    EXPECT_EQ(Prefs::GetInt("PP_Settings_Music", -1), 0);
    EXPECT_EQ(announced, (std::vector<std::string>{"False", "Music"}));

    EXPECT_FALSE(AdVisibilityBanManager::CanBeShown(ZQAdType::Banner));
    Tap("SettingsClose");
    RunSeconds(0.3);
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(ZQAdType::Banner));
}

TEST_F(SettingsTest, TheLanguageChangesAtOnceAndTheBackKeyLeavesOneLevelAtATime)
{
    ShowShipped();
    // The restore row is built with the others but never takes a place in the list.
    const auto views = World::FindAll<SettingsEntryView>(Inactive::Include);
    const auto restore = std::ranges::find_if(
        views, [](const auto& view) { return view->Owner()->Name() == "SettingRestorePurchases"; });
    ASSERT_NE(restore, views.end());
    EXPECT_FALSE((*restore)->Owner()->ActiveSelf());
    Tap("Language");
    Until("Español");
    // Reads the panel afresh on each call, so it serves both before and after the change. A star
    // after the name marks a row whose toggle is on.
    const auto rows = [] {
        std::vector<std::string> marked;
        for (const auto& row :
             World::Find<LanguageSelectionSubPanel>()->Owner()->GetAllInChildren<SettingsLanguageEntryView>())
            marked.push_back(row->Owner()->Name() + (row->Owner()->Get<Ui::Toggle>()->IsOn() ? "*" : ""));
        return marked;
    };
    // In the order of the languages' numbers, each named in itself.
    EXPECT_EQ(rows(), (std::vector<std::string>{"LanguageEnglish*", "LanguageFrench", "LanguageGerman", "LanguageGreek",
                                                "LanguageIndonesian", "LanguageItalian", "LanguagePortuguese",
                                                "LanguageSpanish", "LanguageTurkish"}));
    Tap("Español");
    Until("Ajustes");
    EXPECT_EQ(std::ranges::count_if(rows(), [](const std::string& row) { return row.ends_with('*'); }), 1)
        << "one language is marked";
    // The close button is hidden while the language panel is open. The first Escape goes back to
    // the main list, already in Spanish, and the second one closes the window.
    EXPECT_FALSE(Shows("SettingsClose"));
    PressKey(Key::Escape);
    Until("Versión " + Application::Version());
    Tap("Música");
    EXPECT_FALSE(Shows("SettingsBack"));
    PressKey(Key::Escape);
    Gone("Ajustes");
    EXPECT_EQ(Prefs::GetString("LocalizationCurrentLanguage"), "es");
}

TEST(SettingsVersionRow, ReadsVersionAndTheNumberWithoutLocalization)
{
    // A plain TEST without the fixture: the entry gives its title with no window, canvas or
    // installed localization.
    SettingsApplicationVersionEntry entry;
    entry.useLocalization = false;
    EXPECT_EQ(entry.Title(), "Version " + Application::Version());
}

TEST_F(SettingsTest, ClosingTheWindowClosesItsSubPanels)
{
    ShowShipped();
    Tap("SettingLegal");
    Tap("LegalPrivacy");
    Tap("LegalTerms");
    const auto opened = Device::Journal::Read("opened_urls");
    // Stops the test here if a link did not open, since the lines below index both elements.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened.at(0).AsString(), "https://example.com/tumbletile/privacy");
    EXPECT_EQ(opened.at(1).AsString(), "https://example.com/tumbletile/terms");
    Tap("SettingsExit");
    RunSeconds(0.6);
    EXPECT_TRUE(window->ActiveSubPanels().empty());
    window->Show();

    // Opened again, a sub-panel is the same one, and it is listed once.
    Tap("SettingLegal");
    Until("LegalPrivacy");
    EXPECT_EQ(World::FindAll<SettingsSubPanel>().size(), 1u);
    EXPECT_EQ(window->ActiveSubPanels().size(), 1u);
    PressKey(Key::Escape);
    RunSeconds(0.6);

    // Escape must have left the sub-panel alone: the main list takes taps again and the window's
    // close button shows.
    Tap("Sound");
    EXPECT_TRUE(Shows("SettingsClose"));
}

TEST_F(SettingsTest, TheLegalPanelChangesTheAdConsent)
{
    auto& consent = ConsentManager::Instance().Ads();
    // Consent is given before the window is built, because the panel is expected to open with its
    // toggle already on.
    consent.GiveConsent();
    ShowShipped();
    Tap("SettingLegal");
    RunSeconds(0.3);
    const auto toggle = window->ActiveSubPanels().at(0)->Owner()->GetInChildren<Ui::Toggle>();
    EXPECT_TRUE(toggle->IsOn()) << "it opens showing the consent as it stands";
    EXPECT_FALSE(Shows("LegalConsentForm")) << "the consent form's row belongs to the other kind of consent";
    // Withdrawing consent asks first, and refusing leaves both the consent and the toggle on.
    // Giving it back further down takes effect on the tap, with no question. Consent and toggle
    // are checked together so that they cannot drift apart.
    Tap("LegalTargetedAds");
    Tap("Keep them");
    RunSeconds(0.3);
    EXPECT_TRUE(consent.IsConsentGiven() && toggle->IsOn());
    Tap("LegalTargetedAds");
    Tap("Switch them off");
    RunSeconds(0.3);
    EXPECT_FALSE(consent.IsConsentGiven() || toggle->IsOn());
    Tap("LegalTargetedAds");
    EXPECT_TRUE(consent.IsConsentGiven() && toggle->IsOn());
}

TEST_F(SettingsTest, TheSoundSwitchAsksAndFlipsOnlyWhenThePlayerAgrees)
{
    std::vector<bool> announced;
    ShowShipped();
    GameConfiguration::Get().settingsEntries->Boolean("Sound")->OnSettingInvoked.Add(
        [&](bool on) { announced.push_back(on); });
    const auto toggle = SwitchOf("SettingSound");

    // Refused with its own button, its close button and the back key.
    for (const std::string refusal : {"Keep", "PromptClose", ""})
    {
        Tap("SettingSound");
        Until("Sound effects");
        if (refusal.empty())
            PressKey(Key::Escape);
        else
            Tap(refusal);
        Gone("Sound effects");
        EXPECT_TRUE(toggle->IsOn());
        EXPECT_FALSE(Prefs::HasKey("PP_Settings_Sound"));
    }
    // The last refusal was the back key, and it must have closed the prompt without closing the
    // window under it.
    EXPECT_TRUE(Shows("SettingsClose"));

    Tap("SettingSound");
    Tap("Change");
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(Prefs::GetInt("PP_Settings_Sound", -1), 0);
    // Four taps on the row give one announcement, since the three refused ones are not announced.
    EXPECT_EQ(announced, std::vector<bool>{false});

    // The question speaks the language of the moment.
    Tap("SettingLanguage");
    Tap("Español");
    Tap("SettingsBack");
    Tap("SettingSound");
    Until("Efectos de sonido");
    Tap("Cambiar");
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(Prefs::GetInt("PP_Settings_Sound"), 1);
}

TEST_F(SettingsTest, AQuestionWrittenOutShowsAsItStands)
{
    // The question gives no button texts, so the prompt is expected to supply "Yes" itself.
    ShowRows(R"({"type": "Boolean", "name": "Risky", "shouldAskForUserConfirmation": true,
        "questionFields": {"title": "Sure?", "body": "It cannot be undone."}})");
    Tap("SettingRisky");
    Until("It cannot be undone.");
    Tap("Yes");
    EXPECT_EQ(Prefs::GetInt("PP_Settings_Risky"), 1);
}

TEST_F(SettingsTest, SlidersAndListsShowAndStoreTheirValues)
{
    // Has to exist before the rows are built, or the message about the stored index 7 could be
    // missed.
    const LogRecorder log;
    Prefs::SetInt("PP_Settings_Speed", 30);
    Prefs::SetInt("PP_Settings_Size", 7);
    ShowRows(R"({"type": "Header", "name": "Game"},
        {"type": "Integer", "name": "Speed", "minValue": 10, "maxValue": 50, "step": 10},
        {"type": "SpriteList", "name": "Skin", "sprites": ["icons/coin", "icons/star"]},
        {"type": "StringList", "name": "Size", "options": ["Small", "Large"]})");

    const auto slider = canvas->GetInChildren<Ui::Slider>();
    // The slider counts steps, not units: (30 - 10) / 10 = 2.
    EXPECT_EQ(slider->Value(), 2);
    // Position 9 lies past the last step, (50 - 10) / 10 = 4, so the stored value is held at 10 +
    // 4 * 10 = 50.
    slider->SetValue(9);
    EXPECT_EQ(Prefs::GetInt("PP_Settings_Speed"), 50);
    Until("50");

    // With two sprites the first tap moves from index 0 to 1 and the second wraps round to 0.
    for (const int index : {1, 0})
    {
        Tap("Skin");
        EXPECT_EQ(Prefs::GetInt("PP_Settings_Skin", -1), index);
    }

    EXPECT_GT(log.Count("Trying to get value of setting Size on index 7"), 0);
    // Index 7 does not exist in a list of two, yet the row shows "Small" and stays usable; picking
    // "Large" stores its index, 1.
    Tap("Small");
    Tap("Large");
    EXPECT_EQ(Prefs::GetInt("PP_Settings_Size"), 1);
}

TEST_F(SettingsTest, ARowThatCannotBeBuiltDoesNotCostTheOthers)
{
    // An element made without arguments goes into the list before the JSON is read, and the row
    // "Odd" has the alignment 12. The row "Last" must still appear, take a tap and store its
    // value.
    entries->entries.emplace_back();
    ShowRows(R"({"type": "Action", "name": "Odd", "alignment": 12}, {"type": "Boolean", "name": "Last"})");
    Tap("Last");
    EXPECT_EQ(Prefs::GetInt("PP_Settings_Last"), 1);
}

}

}
