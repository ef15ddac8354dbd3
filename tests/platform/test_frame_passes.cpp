// The frame passes and the finds, under the changes play makes to a scene
// while they run: what a pass visits and what a find returns must be what a
// walk of the whole scene at that moment would give.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"

using namespace plat;

namespace {

constexpr float kStep = 1.f / 60.f;
std::vector<std::string> g_log;

class Ticker : public Component {
  BOSS_COMPONENT(Ticker)
 public:
  explicit Ticker(std::string id) : id_(std::move(id)) {}
  std::function<void()> once;  // runs in the first Update only
  void Update() override {
    g_log.push_back(id_);
    if (auto f = std::move(once)) {
      once = nullptr;
      f();
    }
  }
  void LateUpdate() override { g_log.push_back("late " + id_); }
  void OnEnable() override { g_log.push_back("enable " + id_); }
  void OnDisable() override { g_log.push_back("disable " + id_); }
  std::string id_;
};

// Takes part in no pass: must never be visited, whatever happens around it.
class Silent : public Component {
  BOSS_COMPONENT(Silent)
};

struct World {
  Ticker* a = nullptr;  // scene order: a, b (under holder), c, then the shelf
  Ticker* b = nullptr;
  Ticker* c = nullptr;
  GameObject* holder = nullptr;
  GameObject* shelf = nullptr;  // inactive
};

class FramePassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    e.Reset();
  }
  World Load() {
    World w;
    e.RegisterScene("s", [&w](Scene& s) {
      w.a = s.Create("a")->AddComponent<Ticker>("a");
      w.holder = s.Create("holder");
      w.b = s.Create("b", w.holder)->AddComponent<Ticker>("b");
      w.c = s.Create("c")->AddComponent<Ticker>("c");
      w.c->gameObject()->AddComponent<Silent>();
      w.shelf = s.Create("shelf");
      w.shelf->SetActive(false);
    });
    e.LoadScene("s");
    g_log.clear();
    return w;
  }
  // The Update steps of one frame, in order.
  std::vector<std::string> Updates() {
    g_log.clear();
    e.Frame(kStep);
    std::vector<std::string> out;
    for (const auto& s : g_log)
      if (s.find(' ') == std::string::npos) out.push_back(s);
    return out;
  }
  Engine& e = Engine::Get();
};

TEST_F(FramePassTest, ChangesMadeDuringUpdateTakeEffectAsAWalkInSceneOrderWouldSee) {
  using V = std::vector<std::string>;
  struct Case {
    const char* what;
    std::function<void(World&)> action;  // run by the first component's Update
    V first, second;                     // the Update steps of that frame and the next
  };
  const Case cases[] = {
      {"a later component disabled", [](World& w) { w.c->SetEnabled(false); }, {"a", "b"}, {"a", "b"}},
      {"an earlier component re-enabled runs from the next frame",
       [](World& w) {
         w.a->SetEnabled(false);
         w.a->SetEnabled(true);
       },
       {"a", "b", "c"}, {"a", "b", "c"}},
      {"a later parent deactivated", [](World& w) { w.holder->SetActive(false); }, {"a", "c"}, {"a", "c"}},
      {"a later object moved onto the inactive shelf", [](World& w) { w.b->gameObject()->SetParent(w.shelf); },
       {"a", "c"}, {"a", "c"}},
      {"a later object destroyed", [](World& w) { Engine::Get().Destroy(w.c->gameObject()); }, {"a", "b"}, {"a", "b"}},
      {"an earlier component disabled", [](World& w) { w.a->SetEnabled(false); }, {"a", "b", "c"}, {"b", "c"}},
      {"a component added to a live object starts next frame",
       [](World& w) { w.holder->AddComponent<Ticker>("new"); }, {"a", "b", "c"}, {"a", "b", "c", "new"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    World w = Load();
    w.a->once = [&] { k.action(w); };
    EXPECT_EQ(Updates(), k.first);
    EXPECT_EQ(Updates(), k.second);
  }
}

TEST_F(FramePassTest, AComponentEnabledByAnEarlierOneRunsInTheSameFrame) {
  World w = Load();
  w.c->SetEnabled(false);
  w.holder->SetActive(false);
  EXPECT_EQ(Updates(), (std::vector<std::string>{"a"}));
  w.a->once = [&] {
    w.c->SetEnabled(true);
    w.holder->SetActive(true);
  };
  EXPECT_EQ(Updates(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(FramePassTest, ReparentingMovesTheActiveStateWithoutEnableCallbacks) {
  World w = Load();
  GameObject* b = w.b->gameObject();
  GameObject* leaf = e.activeScene()->Create("leaf", b);
  b->SetParent(w.shelf);
  EXPECT_FALSE(b->activeInHierarchy());
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_FALSE(w.b->isActiveAndEnabled());
  b->SetParent(w.holder);
  EXPECT_TRUE(leaf->activeInHierarchy());
  // Activation walks call the callbacks; a move between parents does not.
  EXPECT_EQ(g_log, std::vector<std::string>{});
  w.holder->SetActive(false);
  w.holder->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"disable b", "enable b"}));
  EXPECT_EQ(Updates(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(FramePassTest, FindsFollowLabelsAssignedInPlayAndReturnTheFirstInDrawOrder) {
  World w = Load();
  Scene& s = *e.activeScene();
  GameObject* deep = s.Create("twin", w.holder);  // drawn before the later root
  GameObject* root = s.Create("twin");
  GameObject* kept = s.Create("kept");
  e.DontDestroyOnLoad(kept);
  GameObject* keptChild = s.Create("twin", kept);  // drawn after every scene object
  EXPECT_EQ(e.Find("twin"), deep);

  root->tag = "boss";
  keptChild->tag = "boss";
  deep->tag = "boss";
  EXPECT_EQ(e.FindWithTag("boss"), deep);
  EXPECT_EQ(e.FindAllWithTag("boss"), (std::vector<GameObject*>{deep, root, keptChild}));

  deep->tag = "fallen";
  w.holder->SetActive(false);
  EXPECT_EQ(e.FindWithTag("boss"), root);
  EXPECT_EQ(e.FindWithTag("fallen"), nullptr) << "inactive";
  EXPECT_EQ(e.FindIncludingInactive("twin"), deep);
  EXPECT_EQ(e.Find("twin"), root);

  e.Destroy(root);
  EXPECT_EQ(e.FindWithTag("boss"), keptChild);
  EXPECT_EQ(e.Find("twin"), keptChild);

  // Objects outside play (a template's prototype) are never found.
  e.RegisterTemplate("proto", "", [] {
    auto o = std::make_unique<GameObject>("protoObject");
    o->tag = "boss";
    return o;
  });
  ASSERT_NE(e.FindTemplate("proto")->Prototype(), nullptr);
  EXPECT_EQ(e.Find("protoObject"), nullptr);
  EXPECT_EQ(e.FindAllWithTag("boss"), (std::vector<GameObject*>{keptChild}));

  // Untagged objects are found the long way, first in draw order.
  EXPECT_EQ(e.FindWithTag(""), w.a->gameObject());

  // The kept object outlives a scene load; the scene's objects leave the index.
  e.RegisterScene("next", [](Scene& n) { n.Create("twin")->tag = "boss"; });
  e.LoadScene("next");
  GameObject* fresh = e.Find("twin");
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, keptChild);
  EXPECT_EQ(e.FindAllWithTag("boss"), (std::vector<GameObject*>{fresh, keptChild}));
}

}  // namespace
