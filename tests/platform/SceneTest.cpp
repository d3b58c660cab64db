/*
 * Drives a whole engine frame by frame and checks when scene objects, their components and their
 * sequences come to life, run and go away. Components write their hooks into a journal or count
 * them, and the tests compare those records after a known number of 1/60 s frames. Much of what is
 * checked is timing: some effects show within the call, while others wait for the end of the frame
 * or for the next pass. Scene, template and time-scale settings go through static interfaces,
 * while each test gets its own engine and journal from the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Log.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"

using namespace platform;

namespace {

// Deliberately not a multiple of the 0.02 s physics step: at normal speed six frames make 0.1 s
// and hold five steps, so one frame in six has none.
constexpr double kDt = 1.0 / 60.0;

// Writes every hook it receives into a shared journal as "name:hook".
class Journal : public Component {
 public:
  Journal(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnLateUpdate() override { Note("late"); }

  void Note(const std::string& what) { log_->push_back(name_ + ":" + what); }
  // The text is taken by value because the coroutine goes on after the caller's full expression
  // has ended; a reference to a temporary string would dangle by the time it is written.
  Sequence WaitThenNote(double seconds, std::string what) {
    co_await WaitSeconds(seconds);
    Note(what);
  }

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

// Tells per-frame hooks from physics steps, which part ways as soon as the time scale is not 1.
class Counter : public Component {
 public:
  int updates = 0, steps = 0;
  void OnUpdate() override { ++updates; }
  void OnPhysicsStep() override { ++steps; }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetQuiet(true); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kDt);
  }
  Engine engine;
  std::vector<std::string> log;
};

TEST_F(SceneTest, HooksRunInFrameOrderAndStartComesFirst) {
  SceneObject* o = engine.scene().CreateObject("A");
  auto* j = o->AddComponent<Journal>(&log, "a");
  EXPECT_EQ(log, (std::vector<std::string>{"a:create", "a:enable"}));
  log.clear();
  // Started before the first frame, so that frame counts as the next one for a zero wait.
  j->StartSequence(j->WaitThenNote(0, "resumed"));
  Frames(1);
  // A zero wait resumes on the next frame, between the per-frame and after-update hooks;
  // frame 1 at 1/60 s has no physics step yet.
  EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:update", "a:resumed", "a:late"}));
  log.clear();
  // This direct call also writes the first "a:update" of the list expected below; the other two
  // come from frames 2 and 3.
  j->OnUpdate();  // a sequence started inside a frame does not resume in that frame
  // The drawer is called inside the frame, which gives a way to start a sequence in the middle of
  // frame 2. Its zero wait ends in frame 3, hence "a:next" after the second frame's update and not
  // the first's.
  engine.SetDrawer([&] {
    if (Time::FrameCount() == 2) j->StartSequence(j->WaitThenNote(0, "next"));
  });
  Frames(2);
  // Frames 2 and 3 (0.033 s, 0.05 s) each reach one more 0.02 s step before their per-frame hooks.
  EXPECT_EQ(log, (std::vector<std::string>{"a:update", "a:step", "a:update", "a:late", "a:step", "a:update",
                                           "a:next", "a:late"}));
}

// Step counts follow from total game time: 3060 frames are 51 s, or 2550 steps. At scale 0 steps
// stop but updates go on, so 60 + 3000 + 30 frames give 3090 updates.
TEST_F(SceneTest, PhysicsStepsFollowScaledTimeExactly) {
  auto* c = engine.scene().CreateObject("C")->AddComponent<Counter>();
  Frames(60);
  EXPECT_EQ(c->steps, 50);  // one second at 0.02 s
  EXPECT_NEAR(Time::GameTime(), 1.0, 1e-9);
  Frames(3000);             // fifty float steps of 0.02f would drift; ours must not
  EXPECT_EQ(c->steps, 2550);
  Time::SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(c->steps, 2550);
  EXPECT_EQ(c->updates, 3090);
  Time::SetTimeScale(2);
  Frames(30);  // half a second of frames is a whole second of game time
  EXPECT_EQ(c->steps, 2600);
}

TEST_F(SceneTest, WaitsRunInGameTimeAndFreezeWhilePaused) {
  auto* j = engine.scene().CreateObject("A")->AddComponent<Journal>(&log, "a");
  j->StartSequence(j->WaitThenNote(6, "gate"));
  auto gate_seen = [&] { return std::find(log.begin(), log.end(), "a:gate") != log.end(); };
  // 359 frames make about 5.983 s, one frame short of the wait.
  Frames(359);
  EXPECT_FALSE(gate_seen());
  Frames(1);  // frame 360 is exactly 6 s
  EXPECT_TRUE(gate_seen());

  log.clear();
  j->StartSequence(j->WaitThenNote(1, "late-gate"));
  Time::SetTimeScale(0);
  // Ten seconds of frames at scale 0 add no game time, so the whole 1 s wait is still ahead and
  // takes the 60 frames that follow.
  Frames(600);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a:late-gate"), 0);
  Time::SetTimeScale(1);
  Frames(60);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a:late-gate"), 1);
}

TEST_F(SceneTest, DestroyingOrDeactivatingStopsSequences) {
  SceneObject* o = engine.scene().CreateObject("A");
  auto* j = o->AddComponent<Journal>(&log, "a");
  j->StartSequence(j->WaitThenNote(0.5, "never"));
  // Deactivating drops the sequence at once, and activating again does not bring it back; a new
  // one has to be started for the second half of the test.
  o->SetActive(false);
  EXPECT_EQ(j->RunningSequences(), 0u);
  o->SetActive(true);
  j->StartSequence(j->WaitThenNote(0.5, "never"));
  engine.scene().Destroy(o);
  // The wait leaves the sequencer within the Destroy call, although the object itself stays in
  // memory until the frame ends.
  EXPECT_EQ(engine.sequencer().Waiting(), 0u);
  // One second, twice the wait, so either sequence would have written its note by now had it
  // survived.
  Frames(60);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a:never"), 0);
  EXPECT_EQ(engine.scene().ObjectCount(), 0u);
}

TEST_F(SceneTest, DestroyedObjectsGoAtTheEndOfTheFrame) {
  SceneObject* parent = engine.scene().CreateObject("P");
  SceneObject* child = engine.scene().CreateObject("Hijo", parent);
  child->AddComponent<Journal>(&log, "child");
  // Destroying the parent takes the child with it. The disable hook and the disappearance from
  // name lookup come within the call; only freeing the memory waits, and no update runs in
  // between.
  engine.scene().Destroy(parent);
  EXPECT_EQ(log.back(), "child:disable");
  EXPECT_EQ(engine.scene().Find("Hijo"), nullptr);
  EXPECT_EQ(engine.scene().ObjectCount(), 2u);  // still in memory until the frame ends
  Frames(1);
  EXPECT_EQ(engine.scene().ObjectCount(), 0u);
  EXPECT_EQ(std::count(log.begin(), log.end(), "child:update"), 0);
}

TEST_F(SceneTest, HandlesReadAsNullOnceTheTargetIsFreed) {
  SceneObject* o = engine.scene().CreateObject("Objetivo");
  Handle<SceneObject> object_handle = o;
  Handle<Counter> component_handle = o->AddComponent<Counter>();
  engine.scene().Destroy(o);
  EXPECT_EQ(object_handle.get(), o);  // still there until the frame ends, marked destroyed
  EXPECT_TRUE(object_handle->Destroyed());
  Frames(1);
  EXPECT_EQ(object_handle.get(), nullptr);
  // A component's handle empties together with its object, and a default-built handle reads as
  // null too.
  EXPECT_FALSE(component_handle);
  EXPECT_FALSE(Handle<Counter>());
}

TEST_F(SceneTest, ActivityFollowsTheHierarchy) {
  SceneObject* root = engine.scene().CreateObject("Root");
  SceneObject* child = engine.scene().CreateObject("Child", root);
  child->AddComponent<Journal>(&log, "c");
  log.clear();
  root->SetActive(false);
  // Switching the parent off leaves the child's own flag alone; only the combined state changes,
  // and that is what fires the hook.
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_EQ(log, (std::vector<std::string>{"c:disable"}));
  // The child is already inactive through its parent, so this writes no second disable. The size
  // check below covers this call and the parent's return.
  child->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(log.size(), 1u);  // the child is still inactive by itself
  child->SetActive(true);
  EXPECT_EQ(log.back(), "c:enable");

  // An object built inactive is created only when first activated.
  SceneObject* late = engine.scene().CreateObject("Late");
  late->SetActive(false);
  late->AddComponent<Journal>(&log, "late");
  EXPECT_NE(log.back(), "late:create");
  late->SetActive(true);
  // Create is last but one because activation writes enable right after it.
  EXPECT_EQ(log[log.size() - 2], "late:create");
}

TEST_F(SceneTest, FindsActiveObjectsByNameAndTag) {
  SceneObject* a = engine.scene().CreateObject("GameLogic");
  SceneObject* b = engine.scene().CreateObject("Coche");
  b->SetTag("Player");
  SceneObject* c = engine.scene().CreateObject("Otro");
  c->SetTag("Player");
  EXPECT_EQ(Objects::Find("GameLogic"), a);
  // Two objects carry the tag; the one created first is expected, and the other takes over once
  // the first is inactive.
  EXPECT_EQ(Objects::FindWithTag("Player"), b);
  EXPECT_EQ(Objects::FindAllWithTag("Player").size(), 2u);
  b->SetActive(false);
  EXPECT_EQ(Objects::FindWithTag("Player"), c);
  a->SetActive(false);
  EXPECT_EQ(Objects::Find("GameLogic"), nullptr);
}

TEST_F(SceneTest, TemplatesRunTheirHooksAtOnceAndStartLater) {
  // Hooks are held back until the builder returns, so the child can be switched off after it gets
  // its component and still never write a create or enable.
  Resources::RegisterTemplate("Pruebas/Plantilla", [this](Scene& scene) {
    SceneObject* root = scene.CreateObject("Plantilla");
    root->AddComponent<Journal>(&log, "root");
    SceneObject* off = scene.CreateObject("Apagado", root);
    off->AddComponent<Journal>(&log, "off");
    off->SetActive(false);
    EXPECT_TRUE(log.empty());  // nothing runs while the template is being built
    return root;
  });
  SceneObject* made = Objects::Instantiate("Pruebas/Plantilla", Vector3(1, 2, 3), math::Euler(0, 90, 0));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"root:create", "root:enable"}));
  // A turn of 90 degrees about y carries forward from +z to +x.
  EXPECT_NEAR(made->transform().Forward().x, 1.0f, 1e-5);
  Frames(1);
  EXPECT_EQ(log[2], "root:start");

  // Emptied so that the single line counted below can only come from the failed lookup, which
  // returns null and names the missing template.
  Log::Clear();
  EXPECT_EQ(Objects::Instantiate("Pruebas/NoExiste"), nullptr);
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_NE(Log::Lines()[0].find("Pruebas/NoExiste"), std::string::npos);
}

TEST_F(SceneTest, SceneLoadsReplaceAllButSurvivorsAtTheEndOfTheFrame) {
  Scenes::Register("PRUEBA_A", [](Scene& s) { s.CreateObject("DeA"); });
  Scenes::Register("PRUEBA_B", [this](Scene& s) {
    s.CreateObject("DeB")->AddComponent<Journal>(&log, "b");
  });
  std::vector<std::string> loaded;
  int id = engine.AddLoadedListener([&](const std::string& name) { loaded.push_back(name); });
  // Loading through the engine builds the scene within the call, whereas Scenes::Load below only
  // asks for it and the switch comes when the frame ends.
  ASSERT_TRUE(engine.LoadScene("PRUEBA_A"));
  SceneObject* music = engine.scene().CreateObject("Musica");
  SceneObject* note = engine.scene().CreateObject("Nota", music);
  Objects::KeepOnLoad(note);  // the whole root survives
  Scenes::Load("PRUEBA_B");
  EXPECT_NE(Objects::Find("DeA"), nullptr);  // not before the frame ends
  Frames(1);
  EXPECT_EQ(Scenes::Active(), "PRUEBA_B");
  EXPECT_EQ(Objects::Find("DeA"), nullptr);
  EXPECT_EQ(Objects::Find("Musica"), music);
  EXPECT_EQ(Objects::Find("Nota"), note);
  EXPECT_NE(Objects::Find("DeB"), nullptr);
  // No start or update yet: the new scene was built after that frame's hooks had run.
  EXPECT_EQ(log, (std::vector<std::string>{"b:create", "b:enable"}));
  EXPECT_EQ(loaded, (std::vector<std::string>{"PRUEBA_A", "PRUEBA_B"}));
  // The listener refers to a local vector, while the engine belongs to the fixture and outlives
  // this function.
  engine.RemoveLoadedListener(id);
  EXPECT_FALSE(engine.LoadScene("PRUEBA_NINGUNA"));
}

TEST_F(SceneTest, WhatEverySceneHasIsBuiltAfterEachScenesOwnObjects) {
  Scenes::Register("PRUEBA_A", [this](Scene& s) { s.CreateObject("DeA")->AddComponent<Journal>(&log, "a"); });
  Scenes::Register("PRUEBA_B", [](Scene& s) { s.CreateObject("DeB"); });
  // The name is the key: registering it again replaces the builder, and a null builder removes it.
  // Without that removal at the end, scenes loaded by later tests in the same process would get
  // the extra object too.
  Scenes::RegisterForEveryScene("PRUEBA_COMUN", [this](Scene& s) {
    s.CreateObject("Comun")->AddComponent<Journal>(&log, "comun");
  });
  ASSERT_TRUE(engine.LoadScene("PRUEBA_A"));
  EXPECT_EQ(log, (std::vector<std::string>{"a:create", "a:enable", "comun:create", "comun:enable"}));
  // Registered again, it is built once, as it now is.
  Scenes::RegisterForEveryScene("PRUEBA_COMUN", [](Scene& s) { s.CreateObject("Comun2"); });
  ASSERT_TRUE(engine.LoadScene("PRUEBA_B"));
  EXPECT_NE(Objects::Find("DeB"), nullptr);
  EXPECT_EQ(Objects::Find("Comun"), nullptr);
  EXPECT_NE(Objects::Find("Comun2"), nullptr);
  Scenes::RegisterForEveryScene("PRUEBA_COMUN", nullptr);
  ASSERT_TRUE(engine.LoadScene("PRUEBA_A"));
  EXPECT_EQ(Objects::Find("Comun2"), nullptr);
}

TEST_F(SceneTest, MessagesReachRegisteredHandlersByName) {
  SceneObject* o = engine.scene().CreateObject("GestionadorRecompensaVideo");
  auto* c = o->AddComponent<Counter>();
  bool received = false;
  // std::get<bool> needs the argument to hold a bool, so the sender must pass that type.
  c->RegisterMessage("EstablecerTexturaBotonDesactivado",
                     [&](const MessageArgument& arg) { received = std::get<bool>(arg); });
  EXPECT_TRUE(o->SendMessage("EstablecerTexturaBotonDesactivado", true));
  EXPECT_TRUE(received);
  EXPECT_FALSE(o->SendMessage("Desconocido"));
  o->SetActive(false);
  // Sends false on purpose: had the handler run on the inactive object, received would have been
  // overwritten and the last check would fail.
  EXPECT_FALSE(o->SendMessage("EstablecerTexturaBotonDesactivado", false));
  EXPECT_TRUE(received);
}

TEST_F(SceneTest, ComponentsAddedDuringAPassWaitForTheNextOne) {
  class Spawner : public Component {
   public:
    Counter* spawned = nullptr;
    void OnUpdate() override {
      // The null check makes it spawn once. The new counter is born in the middle of the update
      // pass, so it reads 0 after this frame and 1 after the next.
      if (!spawned) spawned = object().scene().CreateObject("Nuevo")->AddComponent<Counter>();
    }
  };
  auto* s = engine.scene().CreateObject("S")->AddComponent<Spawner>();
  Frames(1);
  ASSERT_NE(s->spawned, nullptr);
  EXPECT_EQ(s->spawned->updates, 0);
  Frames(1);
  EXPECT_EQ(s->spawned->updates, 1);
}

}  // namespace
