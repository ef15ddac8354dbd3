// The help pages and the review prompt: their texts by language, when they
// show, and what their buttons do.
#include <gtest/gtest.h>

#include "battle/spawnboss.h"
#include "platform/os.h"
#include "save/gamegps.h"
#include "screens/about_panel.h"
#include "screens/ask_review.h"
#include "screens_fixture.h"

namespace screentest {
namespace {

// Opens the help pages and the review prompt through their components or by clicking, then
// compares panel visibility and label texts. Both components are looked up afresh on each call, so
// no pointer is carried over a launch. The tests set SettingOpen::language directly after
// launching, and a page or prompt picks it up when it is next opened, while the entry captions
// need a frame to follow. The last test reaches the prompt through play, by defeating a boss.
AboutPanel* About() { return plat::Engine::Get().FindObjectOfType<AboutPanel>(); }
// Has to find the component while the review panel is hidden, because OpenAskReview is what shows
// that panel.
AskReview* Review() { return plat::Engine::Get().FindObjectOfType<AskReview>(); }

TEST_F(ScreensTest, HelpStartsHiddenWithItsCloseCaptionAndOpensEachPage) {
  Launch();
  EXPECT_FALSE(Shown("AboutPanel"));
  EXPECT_EQ(TextOf("AboutCloseText"), "Close");
  struct Case {
    // A pointer to a member function lets one loop call all four page methods on the component.
    void (AboutPanel::*page)();
    const char* title;
    const char* textStart;
  };
  const Case cases[] = {
      {&AboutPanel::AboutTalent, "Attribute", "The Attibute greatly improve"},
      {&AboutPanel::AboutArtifacts, "Magic Stone", "<size=36>A magic stone is an ancient rune"},
      {&AboutPanel::About100, "Passive Buff", "<size=37>Whenever the sum of the level"},
      {&AboutPanel::AboutQuests, "Extra Work",
       "<size=35>Continuously receive gold through Extra Work. When you reincarnate, it is reset. </size>"},
  };
  auto* scroll = Obj("AboutScroll")->GetComponent<plat::ScrollView>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Starts from a scrolled position so that the zero checked below can only come from opening
    // the page.
    scroll->scroll = 300;  // read down the page before
    (About()->*c.page)();
    EXPECT_TRUE(Shown("AboutPanel"));
    EXPECT_EQ(TextOf("AboutTitle"), c.title);
    // Finding the text at position 0 means the page begins with it; the rest of a long page is not
    // compared.
    EXPECT_EQ(TextOf("AboutText").rfind(c.textStart, 0), 0u) << TextOf("AboutText");
    EXPECT_EQ(scroll->scroll, 0.f);
  }
  ASSERT_TRUE(engine.Click("AboutClose"));
  EXPECT_FALSE(Shown("AboutPanel"));
  // The entries of the all-buttons panel open the pages.
  ASSERT_TRUE(engine.Click("AllButtonsButton"));
  ASSERT_TRUE(engine.Click("HelpStonesEntry"));
  EXPECT_TRUE(Shown("AboutPanel"));
  EXPECT_EQ(TextOf("AboutTitle"), "Magic Stone");
}

TEST_F(ScreensTest, HelpEntriesAreMarkedAsHelpInEveryLanguage) {
  Launch();
  // The order matters: entry i is compared with captions[i] of each language row.
  const char* entries[] = {"HelpAttributesEntryText", "HelpStonesEntryText", "HelpPassiveEntryText",
                           "HelpJobsEntryText"};
  const struct {
    const char* code;
    const char* captions[4];
  } rows[] = {{"en", {"? Attribute", "? Magic Stone", "? Passive Buff", "? Extra Work"}},
              {"ru", {"? Атрибут", "? магический камень", "? Пассивные усиления", "? Подработка"}},
              {"kr", {"? 특성", "? 마법의 돌", "? 패시브 버프", "? N잡"}},
              {"", {"? Attribute", "? Magic Stone", "? Passive Buff", "? Extra Work"}}};
  ASSERT_TRUE(engine.Click("AllButtonsButton"));  // the entries' panel shown
  for (const auto& r : rows) {
    // Assigning the language notifies nobody, so the captions change only once a frame has run.
    // The row with an empty code expects the English captions.
    SettingOpen::language = r.code;
    Frames(1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(TextOf(entries[i]), r.captions[i]) << r.code;
  }
}

TEST_F(ScreensTest, HelpPagesFollowTheLanguageButTheCloseCaptionKeepsTheStartOne) {
  Launch();
  SettingOpen::language = "ge";
  About()->AboutQuests();
  EXPECT_EQ(TextOf("AboutTitle"), "Extra Arbeit");
  // The close caption was filled in at launch and is not touched by opening a page, so it stays
  // English above a German page.
  EXPECT_EQ(TextOf("AboutCloseText"), "Close");
  SettingOpen::language = "ru";
  About()->AboutQuests();
  EXPECT_EQ(TextOf("AboutTitle"), "Подработка");
  SettingOpen::language = "kr";
  About()->AboutTalent();
  EXPECT_EQ(TextOf("AboutTitle"), "특성");
  // No code: the page opens in English.
  SettingOpen::language = "";
  About()->About100();
  EXPECT_EQ(TextOf("AboutTitle"), "Passive Buff");
  EXPECT_EQ(TextOf("AboutText").rfind("<size=37>Whenever the sum of the level", 0), 0u) << TextOf("AboutText");
  EXPECT_TRUE(Shown("AboutPanel"));
}

TEST_F(ScreensTest, ReviewPromptShowsForRussianAndEnglishOnly) {
  Launch();
  EXPECT_FALSE(Shown("ReviewPanel"));
  // Kept to show that a refused call leaves the texts alone as well as the panel hidden.
  const std::string before = TextOf("ReviewTitle");
  // The empty code gets no prompt, although the help pages fall back to English for it. The
  // capital EN is refused too, since the match is case-sensitive.
  for (const char* code : {"kr", "jp", "tw", "sp", "ge", "", "EN"}) {
    SCOPED_TRACE(code);
    SettingOpen::language = code;
    Review()->OpenAskReview();
    EXPECT_FALSE(Shown("ReviewPanel"));
    EXPECT_EQ(TextOf("ReviewTitle"), before);
  }
  SettingOpen::language = "en";
  Review()->OpenAskReview();
  EXPECT_TRUE(Shown("ReviewPanel"));
  EXPECT_EQ(TextOf("ReviewTitle"), "Rate us!");
  EXPECT_EQ(TextOf("ReviewCancelText"), "No, thanks");
  EXPECT_EQ(TextOf("ReviewButtonText"), "Rate the game");
  EXPECT_EQ(TextOf("ReviewText"), "Do you enjoy the game? \n Your rating in the store helps us make every update better!");
  SettingOpen::language = "ru";
  Review()->OpenAskReview();  // again while shown: Russian, still shown
  EXPECT_TRUE(Shown("ReviewPanel"));
  EXPECT_EQ(TextOf("ReviewTitle"), "Оцените нас!");
  ASSERT_TRUE(engine.Click("ReviewCancel"));
  EXPECT_FALSE(Shown("ReviewPanel"));
}

TEST_F(ScreensTest, TheReviewButtonOpensTheStorePageOnlyAsHttps) {
  Launch();
  // Relies on the launch leaving the language at one that has a prompt; otherwise the panel would
  // stay hidden and the click below would fail.
  Review()->OpenAskReview();
  ASSERT_TRUE(engine.Click("ReviewButton"));
  EXPECT_EQ(plat::Os::LastOpenedUrl(), plat::Config::GetString("urls.gamePage"));
  EXPECT_FALSE(Shown("ReviewPanel"));
  // Hidden, it still opens the page; a page that is not https is refused.
  plat::Config::Set("urls.gamePage", "file:///etc/passwd");
  // Called directly because the previous click hid the panel, and a hidden button cannot be
  // clicked.
  Review()->ButtonReview();
  EXPECT_NE(plat::Os::LastOpenedUrl(), "file:///etc/passwd");
  EXPECT_FALSE(Shown("ReviewPanel"));
}

TEST_F(ScreensTest, StageFiftyFourAsksOncePerSaveAndOnlyEnglishAndRussianSeeIt) {
  for (const char* code : {"kr", "en"}) {
    SCOPED_TRACE(code);
    // Empties the store so that isgetask from the first round cannot satisfy the wait in the
    // second.
    GameGPS::ReplaceData(DataState{});
    // Must be stored before the launch, which reads the stage from it; one boss defeat then leads
    // to 54.
    GameGPS::SetInt("deathnum", 53);
    Launch();
    SettingOpen::language = code;
    // The boss must be active before its health is zeroed, so that the defeat counts and raises
    // the stage.
    ASSERT_TRUE(FramesUntil([] { return BossController::isactiveboss; }));
    HealthEnergyBar::_currentHealth = 0;
    ASSERT_TRUE(FramesUntil([] { return BossController::deathnum == 54; }));
    // The flag is set in both languages, even where no prompt appears. Waiting for it makes a
    // hidden panel in Korean mean that the request was made and declined, not that it is still to
    // come.
    ASSERT_TRUE(FramesUntil([] { return GameGPS::GetBool("isgetask", false); }));
    EXPECT_EQ(Shown("ReviewPanel"), std::string(code) == "en");
  }
}

}  // namespace
}  // namespace screentest
