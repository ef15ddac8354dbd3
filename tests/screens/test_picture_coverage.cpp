// Every sprite key the game draws has a picture in the picture table: the
// keys drawn at every stop of the panel tour, those of every template the
// game instantiates (units, bosses, shots, effects, items, grid icons) and
// those of the loading screens.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "items/item_database.h"
#include "platform/anim.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "screens/panel_tour.h"

namespace {

using plat::GameObject;

std::set<std::string> TableKeys() {
  std::ifstream in(BOSS_SOURCE_DIR "/config/pictures.json");
  nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
  std::set<std::string> keys;
  if (table.is_object() && table["pictures"].is_object())
    for (const auto& [key, entry] : table["pictures"].items()) keys.insert(key);
  return keys;
}

// The keys an object shows as the renderer would draw it; `all` also takes
// disabled components and inactive children (a template's prototype).
void KeysOf(const GameObject* o, const std::string& where, std::map<std::string, std::string>& out, bool all) {
  auto take = [&](const std::string& key) {
    if (!key.empty()) out.emplace(key, where + " (" + o->name + ")");
  };
  for (const auto& c : o->components()) {
    if (!all && !c->enabled()) continue;
    if (auto* img = dynamic_cast<const plat::Image*>(c.get()); img && img->color.a > 0) take(img->sprite);
    if (auto* sr = dynamic_cast<const plat::SpriteRenderer*>(c.get())) take(sr->sprite);
    if (auto* a = dynamic_cast<const plat::Animator*>(c.get()))
      if (const plat::AnimState* st = a->current()) take(st->sprite);
  }
  if (all)
    for (const auto& child : o->children()) KeysOf(child.get(), where, out, all);
}

std::string Missing(const std::map<std::string, std::string>& seen, const std::set<std::string>& table) {
  std::ostringstream os;
  for (const auto& [key, where] : seen)
    if (!table.contains(key)) os << "\n  \"" << key << "\" at " << where;
  return os.str();
}

class PictureCoverageTest : public paneltour::PanelTourTest {};

TEST_F(PictureCoverageTest, EveryKeyDrawnOnTheTourHasAPicture) {
  const std::set<std::string> table = TableKeys();
  ASSERT_FALSE(table.empty()) << "config/pictures.json is missing or holds no pictures";
  std::map<std::string, std::string> seen;
  Tour("en", [&](const paneltour::Stop& stop) {
    engine.ForEachObject([&](GameObject* o) {
      if (!o->pendingDestroy() && o->activeInHierarchy()) KeysOf(o, "stop " + stop.name, seen, false);
    });
  });
  EXPECT_GT(seen.size(), 40u) << "the tour drew hardly any sprite";
  EXPECT_EQ(Missing(seen, table), "") << "keys drawn without a picture";
}

TEST_F(PictureCoverageTest, EveryTemplateAndLoadingScreenKeyHasAPicture) {
  const std::set<std::string> table = TableKeys();
  std::map<std::string, std::string> seen;
  Launch();
  Steps(2);
  for (const char* folder : {"", itemdb::kItemFolder, "Icons"})
    for (const plat::Template* t : engine.TemplatesIn(folder))
      if (const GameObject* proto = t->Prototype()) KeysOf(proto, "template " + t->name, seen, true);
  for (const char* scene : {"boot", "versioncheck"}) {
    engine.LoadScene(scene);
    for (const auto& root : engine.activeScene()->roots())
      KeysOf(root.get(), std::string("scene ") + scene, seen, true);
  }
  for (const char* key : {"boss5", "item_offhand10", "item_greatbookmobs", "bullet", "logo1", "logo2"})
    EXPECT_TRUE(seen.contains(key)) << key << " was not found where the game sets it";
  EXPECT_EQ(Missing(seen, table), "") << "keys the game sets without a picture";
}

}  // namespace
