/*
 * Drives the engine through its public calls and checks what comes out: component callbacks,
 * deferred destruction, scene changes, routines, timers, animation, widgets, forced random values,
 * templates and text versions. The engine is one shared object, so the fixture and the
 * free-standing engine tests reset it before they build a scene. A typical test registers a scene
 * builder, loads it, steps time by hand with Frame, RunFrames or RunSeconds, and compares a log or
 * a reference with the expected state. Since time moves only by the steps passed in, expected
 * frame numbers can be worked out on paper.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/ui.h"

using namespace plat;

namespace {
// Shared by the Probe components, which append to it in call order. SetUp empties it, and tests
// clear it again before the phase they want to look at alone.
std::vector<std::string> g_events;

// Writes one entry per callback, made of the callback and its id, so that a plain vector
// comparison checks both which callbacks ran and in what order.
class Probe : public Component {
  BOSS_COMPONENT(Probe)
 public:
  explicit Probe(std::string id) : id_(std::move(id)) {}
  void Awake() override { g_events.push_back("awake " + id_); }
  void Start() override { g_events.push_back("start " + id_); }
  void Update() override {
    ++updates;
    g_events.push_back("update " + id_);
  }
  void LateUpdate() override { g_events.push_back("late " + id_); }
  int updates = 0;
  std::string id_;
};

constexpr float kStep = 1.f / 60.f;

// The engine outlives each test, so SetUp clears the log and then resets the engine; without this,
// scenes and objects of an earlier test would show up in the next one.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    Engine::Get().Reset();
  }
  Engine& e = Engine::Get();
  // Loads a scene of `n` bare objects named `prefix` 0, 1, ...
  std::vector<GameObject*> LoadBareObjects(const std::string& prefix, int n) {
    std::vector<GameObject*> objs;
    // The builder refers to the locals of this method, so the scene has to be loaded before the
    // method returns and must not be loaded again afterwards.
    e.RegisterScene("s", [&](Scene& s) {
      for (int i = 0; i < n; ++i) objs.push_back(s.Create(prefix + std::to_string(i)));
    });
    e.LoadScene("s");
    return objs;
  }
};

// Loading runs in two rounds: first the Awakes in creation order, a, hidden, c; then the Starts,
// with pinned c moved to the front and a and hidden following in creation order.
TEST_F(EngineTest, SceneLoadRunsAllAwakesThenPinnedStartsThenTheRestIncludingHidden) {
  e.RegisterScene("s", [](Scene& s) {
    auto* a = s.Create("a")->AddComponent<Probe>("a");
    auto* hidden = s.Create("hidden");
    // Switched off before its component is added, yet the component still gets Awake and Start
    // during the load; only the frame steps pass it by.
    hidden->SetActive(false);
    hidden->AddComponent<Probe>("hidden");
    auto* c = s.Create("c")->AddComponent<Probe>("c");
    s.PinStart(c);
    (void)a;
  });
  e.LoadScene("s");
  std::vector<std::string> want = {"awake a", "awake hidden", "awake c", "start c", "start a", "start hidden"};
  EXPECT_EQ(g_events, want);
  g_events.clear();
  e.Frame(kStep);
  // Inactive objects get no frame steps.
  std::vector<std::string> frame = {"update a", "update c", "late a", "late c"};
  EXPECT_EQ(g_events, frame);
}

// Instantiate runs Awake before it returns, so the caller gets an object already set up and
// placed. Start waits for the next frame, where it comes ahead of the updates of older objects as
// well.
TEST_F(EngineTest, RuntimeObjectAwakesAtOnceAndStartsAtTheNextFrameBeforeAnyUpdate) {
  e.RegisterScene("s", [](Scene& s) { s.Create("a")->AddComponent<Probe>("a"); });
  e.LoadScene("s");
  e.RegisterTemplate("spawned", "", [] {
    auto o = std::make_unique<GameObject>("spawned");
    o->AddComponent<Probe>("b");
    return o;
  });
  // Drops the awake and start of a from the load, so that the next check sees what Instantiate did
  // and nothing else.
  g_events.clear();
  GameObject* obj = e.Instantiate(*e.FindTemplate("spawned"), {1, 2, 0});
  EXPECT_EQ(g_events, std::vector<std::string>{"awake b"});
  EXPECT_EQ(obj->position(), (Vec3{1, 2, 0}));
  g_events.clear();
  e.Frame(kStep);
  ASSERT_GE(g_events.size(), 2u);
  EXPECT_EQ(g_events[0], "start b");
  EXPECT_EQ(g_events[1], "update a");
  // The new object is updated in the same frame that started it, not one frame later.
  EXPECT_EQ(obj->GetComponent<Probe>()->updates, 1);
}

TEST_F(EngineTest, ObjectTextFormAndLookups) {
  e.RegisterScene("s", [](Scene& s) {
    auto* o = s.Create("Mob1");
    o->tag = "enemy";
    o->AddComponent<Probe>("p");
    s.Create("off")->SetActive(false);
  });
  e.LoadScene("s");
  GameObject* o = e.Find("Mob1");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->str(), "Mob1 (GameObject)");
  // A component's text form carries the name of its object and its own type, while the object's
  // form has GameObject in the brackets.
  EXPECT_EQ(o->GetComponent<Probe>()->str(), "Mob1 (Probe)");
  EXPECT_EQ(e.FindWithTag("enemy"), o);
  EXPECT_EQ(e.FindObjectOfType<Probe>(), o->GetComponent<Probe>());
  // Find passes over inactive objects, so null here does not mean that the object is gone; the
  // next lookup still reaches it.
  EXPECT_EQ(e.Find("off"), nullptr);
  EXPECT_NE(e.FindIncludingInactive("off"), nullptr);
}

TEST_F(EngineTest, DestroyHappensAtTheEndOfTheFrameAndHandlesNoticeIt) {
  // Destroys its victim from inside Update and at once looks at it again, which shows that the
  // object and its components stay usable for the rest of that step.
  class Killer : public Component {
    BOSS_COMPONENT(Killer)
   public:
    GameObject* victim = nullptr;
    bool sawAliveAfterDestroy = false;
    void Update() override {
      if (victim) {
        Engine::Get().Destroy(victim);
        sawAliveAfterDestroy = victim->GetComponent<Probe>() != nullptr;
        // Forgets the pointer so that later updates neither destroy the victim twice nor touch it
        // once it is gone.
        victim = nullptr;
      }
    }
  };
  Killer* k = nullptr;
  GameObject* victim = nullptr;
  e.RegisterScene("s", [&](Scene& s) {
    k = s.Create("k")->AddComponent<Killer>();
    victim = s.Create("v");
    victim->AddComponent<Probe>("v");
    k->victim = victim;
  });
  e.LoadScene("s");
  // The raw pointer cannot tell that its object has ended; the Ref can, and turns false once the
  // frame has removed it.
  Ref<GameObject> ref(victim);
  e.Frame(kStep);
  EXPECT_TRUE(k->sawAliveAfterDestroy);
  EXPECT_FALSE(ref);
  EXPECT_EQ(e.FindIncludingInactive("v"), nullptr);
}

// The wait of 0.5 s counts from the Destroy call, not from the load. The reference holds after
// about 0.45 s and is gone after about 0.55 s, so the checks leave room for a few frames on either
// side.
TEST_F(EngineTest, DelayedDestroyWaitsForItsTime) {
  GameObject* o = nullptr;
  e.RegisterScene("s", [&](Scene& s) { o = s.Create("fx"); });
  e.LoadScene("s");
  Ref<GameObject> ref(o);
  e.Frame(kStep);
  e.Destroy(o, 0.5f);
  e.RunSeconds(0.45f, kStep);
  EXPECT_TRUE(ref);
  e.RunSeconds(0.1f, kStep);
  EXPECT_FALSE(ref);
}

// Counted from the first Destroy calls, the objects are due at 0.5, 0.2 and 0.8 s, and the fourth,
// queued at 0.15 s, at 0.35 s. The checks at about 0.25, 0.40, 0.60 and 0.90 s each see exactly
// one more object gone.
TEST_F(EngineTest, DelayedDestroysOutOfOrderEachGoAtTheirOwnTime) {
  const std::vector<GameObject*> objs = LoadBareObjects("fx", 4);
  std::vector<Ref<GameObject>> refs(objs.begin(), objs.end());
  e.Frame(kStep);
  e.Destroy(objs[0], 0.5f);
  e.Destroy(objs[1], 0.2f);
  e.Destroy(objs[2], 0.8f);
  // One digit per object in creation order, so "1011" reads as only the second one gone.
  const auto alive = [&] {
    std::string s;
    for (const auto& r : refs) s += r ? '1' : '0';
    return s;
  };
  e.RunSeconds(0.15f, kStep);
  EXPECT_EQ(alive(), "1111");
  e.Destroy(objs[3], 0.2f);  // queued later, due before two queued earlier
  e.RunSeconds(0.1f, kStep);
  EXPECT_EQ(alive(), "1011");
  e.RunSeconds(0.15f, kStep);
  EXPECT_EQ(alive(), "1010");
  e.RunSeconds(0.2f, kStep);
  EXPECT_EQ(alive(), "0010");
  e.RunSeconds(0.3f, kStep);
  EXPECT_EQ(alive(), "0000");
}

// An object's place in the table of lives is handed to the objects made
// after it is gone: the references to it stay gone, theirs hold.
TEST_F(EngineTest, AReferenceStaysGoneWhenItsPlaceIsTakenAgain) {
  const std::vector<GameObject*> objs = LoadBareObjects("o", 3);
  std::vector<Ref<GameObject>> old(objs.begin(), objs.end());
  // Destroyed in the reverse of creation order, with the third object kept as a control: its
  // reference has to go on pointing to the same object while its neighbours' places change hands.
  e.Destroy(objs[1]);
  e.Destroy(objs[0]);
  e.Frame(kStep);
  std::vector<Ref<GameObject>> fresh;
  // One object more than were destroyed, so there are enough newcomers to take both freed places.
  for (int i = 0; i < 3; ++i) fresh.emplace_back(e.activeScene()->Create("n" + std::to_string(i)));
  EXPECT_FALSE(old[0]);
  EXPECT_FALSE(old[1]);
  EXPECT_EQ(old[2].get(), objs[2]);
  for (const auto& r : fresh) EXPECT_TRUE(r);
  Component* loose = nullptr;  // no object: no reference
  EXPECT_FALSE(Ref<Component>(loose));
}

TEST_F(EngineTest, PersistentObjectSurvivesSceneLoadAndAsyncLoadWaitsForActivation) {
  e.RegisterScene("one", [](Scene& s) { s.Create("keeper")->AddComponent<Probe>("keeper"); s.Create("gone"); });
  e.RegisterScene("two", [](Scene& s) { s.Create("fresh"); });
  e.LoadScene("one");
  e.DontDestroyOnLoad(e.Find("keeper"));
  auto op = e.LoadSceneAsync("two");
  // Set before any frame runs, so the load cannot switch scenes early. Three frames then pass with
  // the old scene still active; once the flag is back on, a single frame completes the switch.
  op->allowSceneActivation = false;
  e.RunFrames(3, kStep);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(e.activeScene()->name(), "one");
  op->allowSceneActivation = true;
  e.Frame(kStep);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(e.activeScene()->name(), "two");
  EXPECT_NE(e.Find("keeper"), nullptr);
  EXPECT_NE(e.Find("fresh"), nullptr);
  EXPECT_EQ(e.Find("gone"), nullptr);
}

// ---------------------------------------------------------------- routines

class Runner : public Component {
  BOSS_COMPONENT(Runner)
 public:
  std::vector<std::string> log;
  // The frame number is part of each entry, so a resume on the wrong frame gives a different
  // string, not just an entry in a different place.
  Routine Seconds() {
    log.push_back("first@" + std::to_string(Time::frameCount));
    co_await WaitForSeconds(1.f);
    log.push_back("after1s@" + std::to_string(Time::frameCount));
  }
  Routine EndOfFrame() {
    log.push_back("before");
    co_await WaitForEndOfFrame();
    log.push_back("eof");
    co_await WaitForEndOfFrame();
    log.push_back("eof2");
  }
  void LateUpdate() override { log.push_back("late"); }
};

TEST_F(EngineTest, RoutineFirstSegmentRunsInsideStartAndTimeWaitResumesAtOrAfterTheTarget) {
  Runner* r = nullptr;
  e.RegisterScene("s", [&](Scene& s) { r = s.Create("r")->AddComponent<Runner>(); });
  e.LoadScene("s");
  e.Frame(kStep);  // frame 1, t = 1/60
  // Removes what frame 1 logged, so that the first segment of the routine must be the only entry
  // right after StartRoutine returns.
  r->log.clear();
  r->StartRoutine(r->Seconds());
  ASSERT_EQ(r->log.size(), 1u);
  EXPECT_EQ(r->log[0], "first@1");
  // Target t = 1/60 + 1 = 61/60: frame 61 is the first at or after it.
  e.RunFrames(59, kStep);
  // Counts matching entries rather than comparing the whole log, because LateUpdate adds one
  // "late" per frame in between.
  EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "after1s@61"), 0);
  e.RunFrames(1, kStep);
  EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "after1s@61"), 1);
}

// The first segment runs within StartRoutine, so "before" comes ahead of the frame's "late". The
// second wait begins at the end of frame 1 and must not be met by that same end, which is why
// "eof2" appears only after the next "late".
TEST_F(EngineTest, EndOfFrameWaitResumesAfterLateUpdateOncePerFrame) {
  Runner* r = nullptr;
  e.RegisterScene("s", [&](Scene& s) { r = s.Create("r")->AddComponent<Runner>(); });
  e.LoadScene("s");
  r->StartRoutine(r->EndOfFrame());
  e.Frame(kStep);
  std::vector<std::string> want1 = {"before", "late", "eof"};
  EXPECT_EQ(r->log, want1);
  e.Frame(kStep);
  std::vector<std::string> want2 = {"before", "late", "eof", "late", "eof2"};
  EXPECT_EQ(r->log, want2);
}

TEST_F(EngineTest, RoutinesEndWithTheirComponentAndCanBeStopped) {
  Runner* r = nullptr;
  GameObject* o = nullptr;
  e.RegisterScene("s", [&](Scene& s) {
    o = s.Create("r");
    r = o->AddComponent<Runner>();
  });
  e.LoadScene("s");
  // The same method is started twice, giving two separate routines; the id returned for the first
  // one stops that one and leaves the other waiting.
  uint64_t a = r->StartRoutine(r->Seconds());
  r->StartRoutine(r->Seconds());
  EXPECT_EQ(e.RoutineCount(), 2u);
  r->StopRoutine(a);
  e.Frame(kStep);
  EXPECT_EQ(e.RoutineCount(), 1u);
  e.Destroy(o);
  e.RunSeconds(2.f, kStep);
  EXPECT_EQ(e.RoutineCount(), 0u);
}

TEST_F(EngineTest, WaitForAsyncResult) {
  // Holds both the pending result and the routine that waits for it. The value -1 marks that the
  // routine has not got past its wait, and Value is read only once the wait is over.
  class Waiter : public Component {
    BOSS_COMPONENT(Waiter)
   public:
    AsyncResult<int> result;
    int got = -1;
    Routine Go() {
      co_await WaitFor(result);
      got = result.Value();
    }
  };
  Waiter* w = nullptr;
  e.RegisterScene("s", [&](Scene& s) { w = s.Create("w")->AddComponent<Waiter>(); });
  e.LoadScene("s");
  w->StartRoutine(w->Go());
  e.RunFrames(3, kStep);
  EXPECT_EQ(w->got, -1);
  // Setting the value does not need to resume the routine on the spot; the check comes after one
  // more frame.
  w->result.Set(42);
  e.Frame(kStep);
  EXPECT_EQ(w->got, 42);
}

TEST_F(EngineTest, RepeatingTimerFirstDelayIntervalAndCancel) {
  class Ticker : public Component {
    BOSS_COMPONENT(Ticker)
   public:
    std::vector<int64_t> frames;
    uint64_t id = 0;
    void Start() override {
      // The first delay and the interval are separate arguments: 0.1 s is two frames of 0.05 s,
      // and each further 0.5 s is ten more.
      id = InvokeRepeating([this] { frames.push_back(Time::frameCount); }, 0.1f, 0.5f);
    }
  };
  Ticker* t = nullptr;
  e.RegisterScene("s", [&](Scene& s) { t = s.Create("t")->AddComponent<Ticker>(); });
  e.LoadScene("s");
  e.RunFrames(60, 0.05f);  // 3 s at 20 fps
  // Due at 0.1, 0.6, 1.1, ...: frames 2, 12, 22, 32, 42, 52.
  std::vector<int64_t> want = {2, 12, 22, 32, 42, 52};
  EXPECT_EQ(t->frames, want);
  t->CancelInvoke(t->id);
  // Another 2 s, in which the timer would have fired on frames 62, 72, 82 and 92 had it not been
  // cancelled.
  e.RunFrames(40, 0.05f);
  EXPECT_EQ(t->frames.size(), want.size());
}

// The timer pass is skipped while nothing is due: timers of different times,
// one made by another and one cancelled each still fire on their own frames.
TEST_F(EngineTest, TimersDueAtDifferentTimesEachFireOnTheirOwnFrame) {
  // With steps of 0.05 s a timer fires on the first frame at or past its time. B is due at 0.12,
  // 0.37 and 0.62 s, which gives frames 3, 8 and 13; A is due at 0.32 s, frame 7.
  class Timers : public Component {
    BOSS_COMPONENT(Timers)
   public:
    std::vector<std::string> log;
    uint64_t repeating = 0;
    void Note(const char* what) { log.push_back(what + std::to_string(Time::frameCount)); }
    void Start() override {
      repeating = InvokeRepeating([this] { Note("B"); }, 0.12f, 0.25f);
      Invoke([this] {
        Note("A");
        // Made while A runs at 0.35 s, so it is due at 0.57 s and fires on frame 12. Counted from
        // A's own due time of 0.32 s it would be 0.54 s, one frame earlier.
        Invoke([this] { Note("C"); }, 0.22f);
      }, 0.32f);
    }
  };
  Timers* t = nullptr;
  e.RegisterScene("s", [&](Scene& s) { t = s.Create("t")->AddComponent<Timers>(); });
  e.LoadScene("s");
  e.RunFrames(14, 0.05f);
  // Frame 14 lies past B's third firing and before its fourth, due at 0.87 s on frame 18, so the
  // eleven frames that follow would show a timer that was still alive.
  t->CancelInvoke(t->repeating);
  e.RunFrames(11, 0.05f);
  EXPECT_EQ(t->log, (std::vector<std::string>{"B3", "A7", "B8", "C12", "B13"}));
}

// --------------------------------------------------------------- animation

TEST_F(EngineTest, SinglePrecisionClockKeepsMovingAfterDaysOfPlay) {
  // Six days in, a 1/60 s step is below half a float's resolution: the
  // views must still move with the double clock.
  const double sixDays = 6 * 86400.0;
  Time::timeAsDouble = sixDays;
  // Floats near 518400 lie 1/32 s apart, so a 1/60 s step cannot be added to them exactly. The
  // views are set to match the double clock, and the tolerance of 0.07 is a little over two of
  // those gaps.
  Time::time = Time::realtimeSinceStartup = static_cast<float>(sixDays);
  e.RunFrames(60, kStep);
  EXPECT_NEAR(Time::realtimeSinceStartup, sixDays + 1, 0.07);
  EXPECT_NEAR(Time::time, sixDays + 1, 0.07);
}

TEST_F(EngineTest, PendingTriggerDoesNotRestartTheClipAndClipEventsFire) {
  int deaths = 0;
  Animator* anim = nullptr;
  e.RegisterScene("s", [&](Scene& s) {
    anim = s.Create("boss")->AddComponent<Animator>();
    anim->AddState({"idle", 1.f, true, {}, ""});
    // Does not loop and has no transition out, so the machine stays here and its time stops at the
    // clip's length of 0.5. Forty frames last about 0.67 s, enough to run past the end and to
    // catch an event that fires twice.
    anim->AddState({"die", 0.5f, false, {{0.5f, [&] { ++deaths; }}}, ""});
    anim->AddTransition({"idle", "die", "die", "", true, false});
  });
  e.LoadScene("s");
  e.Frame(kStep);
  anim->SetTrigger("die");
  e.Frame(kStep);
  EXPECT_EQ(anim->currentState(), "die");
  // Set every frame while dying: the trigger stays pending, the clip goes on.
  for (int i = 0; i < 40; ++i) {
    anim->SetTrigger("die");
    e.Frame(kStep);
  }
  EXPECT_EQ(anim->currentState(), "die");
  EXPECT_TRUE(anim->TriggerPending("die"));
  EXPECT_EQ(deaths, 1);
  EXPECT_FLOAT_EQ(anim->stateTime(), 0.5f);
}

// States are looked up by name when needed, not bound when a transition or default is added, so
// each reference below may come before the thing it names.
TEST_F(EngineTest, TransitionsFollowNamesWhateverOrderStatesParametersAndTransitionsCameIn) {
  Animator* anim = nullptr;
  e.RegisterScene("s", [&](Scene& s) {
    anim = s.Create("unit")->AddComponent<Animator>();
    anim->SetDefault("walk");  // before any state exists
    anim->AddState({"idle", 1.f, true, {}, ""});
    anim->SetTrigger("hit");  // before the transition that takes it
    anim->AddTransition({"*", "hurt", "hit", "", true, false});
    anim->AddTransition({"hurt", "idle", "", "calm", true, false});
    anim->AddState({"walk", 1.f, true, {}, ""});
  });
  e.LoadScene("s");
  ASSERT_NE(anim->current(), nullptr);
  EXPECT_EQ(anim->current()->name, "walk");
  // The target of the pending trigger does not exist yet: the trigger is taken
  // and the machine stops on a state that is not there, until one is played.
  e.Frame(kStep);
  EXPECT_EQ(anim->currentState(), "hurt");
  EXPECT_EQ(anim->current(), nullptr);
  EXPECT_FALSE(anim->TriggerPending("hit"));
  anim->AddState({"hurt", 0.5f, false, {}, ""});
  EXPECT_EQ(anim->current()->name, "hurt");
  // Any-state transitions do not enter the state they lead to again.
  anim->SetTrigger("hit");
  e.Frame(kStep);
  EXPECT_EQ(anim->currentState(), "hurt");
  EXPECT_TRUE(anim->TriggerPending("hit"));
  // A bool first set after the transitions, and a trigger and a bool of the same name.
  anim->SetBool("hit", true);
  // The trigger and the bool called "hit" are kept apart: setting the bool neither uses up the
  // pending trigger nor fires it. This frame takes "calm" from hurt to idle and stops there, since
  // only one transition is followed per frame; the trigger acts in the next.
  anim->SetBool("calm", true);
  e.Frame(kStep);
  EXPECT_EQ(anim->currentState(), "idle");
  EXPECT_TRUE(anim->GetBool("hit"));
  e.Frame(kStep);
  EXPECT_EQ(anim->currentState(), "hurt");  // the pending trigger, now that idle is left
  anim->Play("nowhere");
  // A frame has to pass without trouble while the machine stands on a state that does not exist;
  // playing a known one brings it back.
  e.Frame(kStep);
  EXPECT_EQ(anim->current(), nullptr);
  anim->Play("walk");
  EXPECT_EQ(anim->current()->name, "walk");
}

// --------------------------------------------------------------- widgets

TEST_F(EngineTest, WidgetsClampAndRaiseEventsWithTheNewState) {
  Image* img = nullptr;
  Slider* sl = nullptr;
  Toggle* tg = nullptr;
  Button* bt = nullptr;
  std::vector<bool> seen;
  int clicks = 0;
  e.RegisterScene("s", [&](Scene& s) {
    img = s.CreateUI("img")->AddComponent<Image>();
    sl = s.CreateUI("sl")->AddComponent<Slider>();
    auto* to = s.CreateUI("tog");
    to->SetBox(0, 0, 100, 100);
    tg = to->AddComponent<Toggle>();
    tg->AddListener([&](bool v) { seen.push_back(v); });
    auto* b = s.CreateUI("btn");
    b->SetBox(200, 0, 100, 100);
    b->AddComponent<Image>();
    bt = b->AddComponent<Button>();
    bt->AddListener([&] { ++clicks; });
  });
  e.LoadScene("s");
  struct FillCase {
    float in, out;
  };
  // Covers a value below the range, one inside it, one a single float step above 1, and one far
  // above it.
  for (FillCase c : {FillCase{-0.5f, 0.f}, {0.3f, 0.3f}, {1.0000001f, 1.f}, {7.f, 1.f}}) {
    img->SetFill(c.in);
    EXPECT_FLOAT_EQ(img->fillAmount(), c.out) << c.in;
  }
  sl->SetMax(15);
  sl->SetValue(20);
  EXPECT_FLOAT_EQ(sl->value(), 15);
  sl->SetValue(-1);
  EXPECT_FLOAT_EQ(sl->value(), 0);

  // The toggle starts off, so two clicks report true and then false: listeners receive the state
  // after the change.
  EXPECT_TRUE(e.Click("tog"));
  EXPECT_TRUE(e.Click("tog"));
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));

  // Pointer path: down and up on the button in the input phase.
  e.PointerDown({250, 50});
  e.PointerUp({250, 50});
  e.Frame(kStep);
  EXPECT_EQ(clicks, 1);
  bt->interactable = false;
  EXPECT_FALSE(e.Click("btn"));
  e.PointerDown({250, 50});
  e.PointerUp({250, 50});
  e.Frame(kStep);
  EXPECT_EQ(clicks, 1);
}

// Widgets made later lie on top. At (150, 150) all three overlap: the label is topmost but takes
// no hits, so the front image gets it. The other two points lie in the back image alone and
// outside everything.
TEST_F(EngineTest, HitTestPicksTheTopmostWidget) {
  e.RegisterScene("s", [](Scene& s) {
    auto* back = s.CreateUI("back");
    back->SetBox(0, 0, 500, 500);
    back->AddComponent<Image>();
    auto* front = s.CreateUI("front");
    front->SetBox(100, 100, 100, 100);
    front->AddComponent<Image>();
    auto* label = s.CreateUI("label");
    label->SetBox(100, 100, 100, 100);
    label->AddComponent<Text>();  // texts take no hits by default
  });
  e.LoadScene("s");
  EXPECT_EQ(e.HitTest({150, 150})->name, "front");
  EXPECT_EQ(e.HitTest({10, 10})->name, "back");
  EXPECT_EQ(e.HitTest({600, 600}), nullptr);
}

// Forced values are used up in the order they were queued, ints by Int and floats by Float. After
// that the draws come from the seeded generator, so the same seed repeats them.
TEST(RandomTest, ForcedValuesComeFirstAndRangesAreInclusive) {
  Random::Seed(7);
  Random::ForceInt(100);
  Random::ForceInt(250);  // clamped into the range
  Random::ForceFloat(0.25f);
  EXPECT_EQ(Random::Int(1, 100), 100);
  EXPECT_EQ(Random::Int(1, 100), 100);
  EXPECT_FLOAT_EQ(Random::Float(0, 1), 0.25f);
  // Among 2000 draws from three values, missing one end by chance is out of the question, so a
  // missing 1 or 3 would mean that the range leaves out an end.
  bool sawLo = false, sawHi = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Int(1, 3);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 3);
    sawLo |= v == 1;
    sawHi |= v == 3;
  }
  EXPECT_TRUE(sawLo && sawHi);
  Random::Seed(99);
  int a = Random::Int(0, 1000000);
  Random::Seed(99);
  EXPECT_EQ(Random::Int(0, 1000000), a);
}

}  // namespace

namespace {
class Marker : public plat::Component {
  BOSS_COMPONENT(Marker)
};

TEST(TemplateTest, LoadByNameAndEveryTemplateOfOneTypeFromAFolder) {
  Engine& e = Engine::Get();
  e.Reset();
  // Returns a factory that keeps the name as a bare pointer, which works because the callers pass
  // string literals.
  auto make = [](const char* name, bool marked) {
    return [name, marked] {
      auto o = std::make_unique<GameObject>(name);
      if (marked) o->AddComponent<Marker>();
      return o;
    };
  };
  e.RegisterTemplate("helm", "Items", make("helm", true));
  e.RegisterTemplate("chest", "Items", make("chest", true));
  // Two entries must be left out of the search for different reasons: this one has the folder but
  // no Marker, and "boss" has the Marker but another folder.
  e.RegisterTemplate("fx", "Items", make("fx", false));
  e.RegisterTemplate("boss", "Bosses", make("boss", true));
  ASSERT_NE(e.FindTemplate("helm"), nullptr);
  EXPECT_EQ(e.FindTemplate("nope"), nullptr);
  auto items = e.TemplatesOfType<Marker>("Items");
  ASSERT_EQ(items.size(), 2u);
  for (const Template* t : items) EXPECT_NE(t->Get<Marker>(), nullptr);
  // Reading a template's fields builds a prototype that never wakes.
  EXPECT_FALSE(e.FindTemplate("helm")->Get<Marker>()->started());
}
}  // namespace

namespace {
// A delayed destroy whose object goes another way first must come to
// nothing: destroyed again at once, or ended with its scene.
TEST(DestroyQueueTest, EntriesOfObjectsAlreadyGoneComeToNothing) {
  Engine& e = Engine::Get();
  e.Reset();
  GameObject* twice = nullptr;
  GameObject* withScene = nullptr;
  e.RegisterScene("one", [&](Scene& s) {
    twice = s.Create("twice");
    withScene = s.Create("withScene");
  });
  e.RegisterScene("two", [](Scene& s) { s.Create("fresh"); });
  e.LoadScene("one");
  Ref<GameObject> twiceRef(twice), sceneRef(withScene);
  e.Destroy(twice, 0.5f);
  // The immediate destroy overtakes the delayed one, whose entry is still queued when the object
  // ends with the next frame.
  e.Destroy(twice);
  e.Destroy(withScene, 0.5f);
  e.Frame(1.f / 60.f);
  EXPECT_FALSE(twiceRef);
  e.LoadScene("two");
  EXPECT_FALSE(sceneRef);
  // Runs past both delays, so the stale entries come due now. Neither may remove the new scene's
  // object, even if it took the place of one that is gone.
  e.RunSeconds(1.f, 1.f / 60.f);
  EXPECT_NE(e.Find("fresh"), nullptr);
}
}  // namespace

namespace {

// Captions that remember their last write trust a widget's version to name
// one content: a version is never reused, by the same text or another.
TEST(TextVersionTest, EveryContentChangeGetsAVersionNoOtherTextHas) {
  // Texts made without a game object are enough here, since versions belong to the text itself.
  // Zero means that nothing has been written yet.
  Text a, b;
  EXPECT_EQ(a.version(), 0u);
  a.SetText("one");
  const uint64_t first = a.version();
  a.SetText("one");  // unchanged: the same version
  EXPECT_EQ(a.version(), first);
  b.SetText("one");
  EXPECT_NE(b.version(), first);
  a.SetText("two");
  a.SetText("one");  // back to an earlier text: still a new version
  // Version numbers are drawn from one rising sequence shared by all texts, so a's later write
  // gets a higher number than b's earlier one.
  EXPECT_GT(a.version(), b.version());
  auto c = std::make_unique<Text>();
  c->SetText("three");
  EXPECT_NE(c->version(), a.version());
  EXPECT_NE(c->version(), b.version());
  // A text made after another is gone, in its place of the version table,
  // shows none of the gone text's versions.
  const uint32_t place = c->versionSlot();
  const uint64_t gone = c->version();
  c.reset();
  EXPECT_NE(Text::Versions::At(place), gone);
  auto d = std::make_unique<Text>();
  EXPECT_EQ(d->versionSlot(), place);
  EXPECT_EQ(d->version(), 0u);
  d->SetText("three");
  EXPECT_NE(d->version(), gone);
}

}  // namespace
