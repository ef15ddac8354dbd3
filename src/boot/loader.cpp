/*
 * Shows the first scene while game services start up, then opens the game scene. BuildBootScene
 * creates the objects and adds a listener to the loader; Awake picks caption and logo by language,
 * and Start hands two callbacks to GameGPS::Initialize. The text callback reaches OnLoaded, which
 * runs the listeners, and through them OnComplete starts Go, the timed bar fill that ends in the
 * scene change.
 */
#include "boot/loader.h"

#include <array>
#include <string_view>

#include "boot/boot_layout.h"
#include "platform/game_services.h"
#include "platform/log.h"
#include "platform/os.h"
#include "platform/time.h"
#include "save/gamegps.h"
#include "text/language.h"
#include "text/ui_kit.h"

namespace {

// Loading caption and logo per language code, in lang::kCodes order.
struct BootRow {
  std::string_view caption;
  bool koreanLogo;
};

// A row out of place would show another language's caption and logo.
constexpr std::array<BootRow, lang::kCount> kBootRows = {{
    {"Призывает только босса....", false},
    {"Summons only boss....", false},
    {"보스만 소환중.......", true},
    {"召喚専用ボス……", false},
    {"只召喚boss....", false},
    {"Solo invoca jefe....", false},
    {"Beschwört nur Boss....", false},
}};

constexpr float kStepSeconds = 1.f;
constexpr float kMidFill = 0.55f;

}  // namespace

void DontDestroyOnLoad::Awake() { plat::Engine::Get().DontDestroyOnLoad(gameObject()); }

void GameGPSLoader::Awake() {
  plat::Engine::Get().DontDestroyOnLoad(gameObject());
  plat::Time::vSyncCount = 0;
  requestedResolution = {1080, 2400, true};

  std::string os = plat::Os::SystemLanguage();
  plat::Log::Info("System language: " + os);
  int i = lang::IndexOf(lang::ApplyFullMap());
  if (i < 0) return;  // no texts for this language: the scene stays as built
  const BootRow& row = kBootRows[static_cast<size_t>(i)];
  if (auto* t = loadtext.get()) t->SetText(std::string(row.caption));
  if (auto* logo = (row.koreanLogo ? logo1 : logo2).get()) logo->SetActive(true);
}

void GameGPSLoader::Start() {
  // The callbacks may run after this object is gone, so they hold a Ref and test it rather than
  // keep a bare this; in that case the text is only logged.
  plat::Ref<GameGPSLoader> self(this);
  GameGPS::Initialize(
      cloudSavedGames,
      [self](std::string text) {
        if (auto* s = self.get()) {
          s->OnLoaded(text);
        } else {
          plat::Log::Info(text);
        }
      },
      [self](std::vector<plat::Achievement> list) {
        if (auto* s = self.get()) s->OnAchievements(list);
      });
}

void GameGPSLoader::OnLoaded(const std::string& callback) {
  auto listeners = complete;  // a listener may change the list
  for (auto& fn : listeners) fn();
  plat::Log::Info(callback);
}

void GameGPSLoader::OnAchievements(const std::vector<plat::Achievement>& /*list*/) {}

void GameGPSLoader::OnComplete() { StartRoutine(Go()); }

plat::Routine GameGPSLoader::Go() {
  // Two one-second waits take the bar from its built 0.1 to 0.55 and then to full, so the game
  // scene is requested about two seconds after OnComplete, whatever the loading itself took.
  co_await plat::WaitForSeconds(kStepSeconds);
  if (auto* img = image.get()) img->SetFill(kMidFill);
  co_await plat::WaitForSeconds(kStepSeconds);
  if (auto* img = image.get()) img->SetFill(1.f);
  plat::Engine::Get().LoadSceneAsync(kGameScene);
}

// ---------------------------------------------------------------- scene

namespace {

void BuildBootScene(plat::Scene& s) {
  bootui::Backdrop(s, "BootBackground");

  auto* loaderObj = s.Create("GameGPSLoader");
  loaderObj->AddComponent<DontDestroyOnLoad>();
  auto* loader = loaderObj->AddComponent<GameGPSLoader>();

  // Both logos share one place; the language picks at most one.
  for (auto [name, ref] : {std::pair{"logo1", &loader->logo1}, std::pair{"logo2", &loader->logo2}}) {
    auto* logo = uikit::Picture(s, name, nullptr, {190, 560, 700, 700}, name);
    // Both start hidden; Awake shows the one that fits, and with an unknown language neither
    // appears.
    logo->gameObject()->SetActive(false);
    *ref = logo->gameObject();
  }
  loader->loadtext = uikit::Label(s, "LoadText", nullptr, {60, 1420, 960, 180}, "Boss Ladder", 60);

  loader->image = bootui::ProgressBar(s, "Progress", 1720, 0.1f);

  plat::Ref<GameGPSLoader> ref(loader);
  // Links OnLoaded to Go; without a listener the loader would log the result and stay on this
  // scene.
  loader->complete.push_back([ref] {
    if (auto* l = ref.get()) l->OnComplete();
  });
}

}  // namespace

void RegisterBootScene() { plat::Engine::Get().RegisterScene(kBootScene, BuildBootScene); }
