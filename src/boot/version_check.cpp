/*
 * Holds the game scene back behind a loading screen until the server's version text equals the
 * version of this build. Start resets the screen and launches CheckInternet, which runs the whole
 * sequence: begin the held load, ask the server, then either stop with a message or run the bar to
 * full and release the scene. The widgets it writes to are the references filled in by the scene
 * builder at the end.
 */
#include "boot/version_check.h"

#include <string>
#include <string_view>

#include "boot/boot_layout.h"
#include "boot/loader.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/os.h"
#include "text/language.h"
#include "text/ui_kit.h"
#include "text/untrusted_text.h"

namespace {

// This screen speaks Russian and English only; other codes keep the caption.
struct Caption {
  std::string_view ru, en;
};

constexpr Caption kRetrieving{"Получение данных...", "Retrieving data..."};
constexpr Caption kError{"Ошибка: \n", "Error: \n"};
constexpr Caption kOutdatedPrefix{
    "<size=45>Ваша версия игры устарела. Пожалуйста, установите обновлённую версию\n\n<b>Установленная версия: </b>",
    "<size=45>Your version of the game is out of date. Please install an updated version\n\n<b>Installed version: </b>"};
constexpr Caption kOutdatedMiddle{"\n<b>Актуальная версия:</b> ", "\n<b>Correct version:</b> "};
constexpr std::string_view kOutdatedEnd = "</size>";
constexpr Caption kLoading{"Загрузка...", "Loading..."};
constexpr Caption kPreparing{"Подготовка сцены...", "Preparing the scene..."};

// Null means that the current language has no text here, and both callers then write nothing. The
// result points into a constant with static storage, so it stays valid after the call.
const std::string_view* Pick(const Caption& c) {
  // English also for a device in none of the seven languages.
  if (lang::Current() == lang::kRu) return &c.ru;
  if (lang::Current() == lang::kEn) return &c.en;
  return nullptr;
}

// Writes `c` followed by `tail`, when the current code has this screen's texts.
void Show(const plat::Ref<plat::Text>& text, const Caption& c, const std::string& tail = {}) {
  const std::string_view* t = Pick(c);
  if (auto* target = text.get(); target && t) target->SetText(std::string(*t) + tail);
}

void Fill(const plat::Ref<plat::Image>& img, float f) {
  if (auto* i = img.get()) i->SetFill(f);
}

}  // namespace

void InternetAccess::Awake() {
  if (!lang::Chosen()) lang::ApplyFullMap();
}

void InternetAccess::Start() {
  // The button comes back only on a version mismatch; a failed request leaves it hidden.
  if (auto* b = ButtonObn.get()) b->SetActive(false);
  Fill(image, 0.25f);
  Show(Text, kRetrieving);
  StartRoutine(CheckInternet());
}

plat::Routine InternetAccess::CheckInternet() {
  op = plat::Engine::Get().LoadSceneAsync(kGameScene);
  // The early exits below leave this false, so neither a failed request nor a mismatch lets the
  // game scene in.
  op->allowSceneActivation = false;
  co_await plat::WaitForSeconds(0.15f);

  const std::string url = plat::ServiceUrl("/version.php");
  co_await plat::WaitForSeconds(0.05f);
  co_await plat::WaitForSeconds(0.2f);

  Fill(image, 0.3f);
  Show(Text, kRetrieving);
  co_await plat::WaitForSeconds(0.3f);

  plat::AsyncResult<plat::HttpResult> answer;
  // The callback works on its own copy of answer, and the wait below ends once that copy has been
  // set.
  plat::HttpGet(url, [answer](plat::HttpResult r) { answer.Set(std::move(r)); });
  co_await plat::WaitFor(answer);
  const plat::HttpResult& r = answer.Value();

  if (!r.ok) {
    plat::Log::Warning("version check failed: " + text::Untrusted(r.error));
    Show(Text, kError, text::Untrusted(r.error));
    Fill(image, 0);
    Fill(image1, 0);
    co_return;
  }
  const std::string installed = plat::Os::AppVersion();
  // The comparison is exact, so a reply of "1.2" followed by a line break does not match an
  // installed "1.2".
  if (r.body != installed) {
    Fill(image, 0);
    Fill(image1, 0);
    if (const std::string_view* middle = Pick(kOutdatedMiddle))
      Show(Text, kOutdatedPrefix, installed + std::string(*middle) + text::Untrusted(r.body) + std::string(kOutdatedEnd));
    if (auto* b = ButtonObn.get()) b->SetActive(true);
    co_return;
  }

  // The remaining steps are timed and do not read the load progress: 0.4 + 0.5 + 0.5 + 0.2 + 0.5
  // makes about 2.1 seconds after a match.
  Fill(image, 0.4f);
  co_await plat::WaitForSeconds(0.4f);
  Show(Text, kLoading);
  co_await plat::WaitForSeconds(0.5f);
  Fill(image, 0.55f);
  co_await plat::WaitForSeconds(0.5f);
  Fill(image, 0.68f);
  co_await plat::WaitForSeconds(0.2f);
  Fill(image, 0.89f);
  co_await plat::WaitForSeconds(0.5f);
  Fill(image, 1.f);
  Show(Text, kPreparing);
  // One more frame lets the full bar and the last caption be drawn before the scene changes.
  co_await plat::WaitNextFrame();
  op->allowSceneActivation = true;
}

void InternetAccess::OpenURL() { uikit::OpenConfiguredPage("urls.updatePage"); }

// ---------------------------------------------------------------- scene

namespace {

void BuildVersionCheckScene(plat::Scene& s) {
  bootui::Backdrop(s, "VersionBackground");
  auto* access = s.Create("InternetAccess")->AddComponent<InternetAccess>();

  auto* logo = uikit::Picture(s, "VersionLogo", nullptr, {290, 560, 500, 500}, "logo2");
  logo->filled = true;
  logo->fillMethod = plat::FillMethod::Vertical;
  access->image1 = logo;

  // A language without texts in this screen keeps this English line.
  access->Text = uikit::Label(s, "VersionText", nullptr, {60, 1160, 960, 460}, "Retrieving data...", 50);

  access->image = bootui::ProgressBar(s, "VersionProgress", 1700, 0);

  auto* update = uikit::TextButton(s, "UpdateButton", nullptr, {290, 1860, 500, 140}, "Update", 56);
  update->AddListener(&InternetAccess::OpenURL);
  access->ButtonObn = update->gameObject();
}

}  // namespace

void RegisterVersionCheckScene() { plat::Engine::Get().RegisterScene(kVersionCheckScene, BuildVersionCheckScene); }
