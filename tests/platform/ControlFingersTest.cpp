// Fingers held on named controls: where they go down, which ids they take beside real
// fingers and the mouse, how they follow, leave and change controls, and a tap.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

#include "platform/input/ControlFingers.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/overlay/ScreenImage.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/window/FingerIds.h"

using namespace platform;

namespace {

// Runs one hand against a real engine and Input. Tests change controls or holds between frames and
// then read the touches of the frame just run.
class ControlFingersTest : public ::testing::Test {
 protected:
  ControlFingersTest() {
    Log::SetQuiet(true);
    // Input is shared by the whole program, so it is cleared before and after each test to keep
    // touches from leaking into the next.
    Input::Reset();
    Screen::SetSize(1280, 720);
    engine.SetFrameStart([this] {
      // The hand moves its fingers before Input opens the frame; that way a control moved or
      // hidden since the last frame shows up in the touches of this one.
      hand.Update();
      Input::BeginFrame();
    });
  }
  ~ControlFingersTest() override { Input::Reset(); }

  // The inset is x, y, width and height in pixels, and fingers go to its centre: {100, 40, 80, 60}
  // gives (100 + 40, 40 + 30) = (140, 70).
  ScreenImage* Control(const std::string& name, Rect inset) {
    auto* image = engine.scene().CreateObject(name)->AddComponent<ScreenImage>();
    image->pixel_inset = inset;
    return image;
  }
  void Frame() { engine.Frame(1.0 / 60); }
  std::optional<Touch> TouchOf(int finger) const {
    for (const Touch& t : Input::Touches()) {
      if (t.finger_id == finger) return t;
    }
    return std::nullopt;
  }
  // An assertion that fails here ends this helper only, not the test that called it.
  void ExpectTouch(int finger, TouchPhase phase, Vector2 at) const {
    const std::optional<Touch> t = TouchOf(finger);
    ASSERT_TRUE(t.has_value()) << "finger " << finger << " is not down";
    EXPECT_EQ(t->phase, phase);
    EXPECT_EQ(t->position, at);
  }

  Engine engine;
  ControlFingers hand;
};

TEST_F(ControlFingersTest, AFingerGoesDownAtTheCentreStaysThereAndLiftsOnRelease) {
  Control("Pedal", {100, 40, 80, 60});
  const int id = hand.FingerId("Pedal");
  ASSERT_TRUE(hand.Hold("Pedal"));
  EXPECT_EQ(hand.FingerOn("Pedal"), Vector2(140, 70));
  Frame();
  ExpectTouch(id, TouchPhase::began, {140, 70});
  Frame();
  ExpectTouch(id, TouchPhase::stationary, {140, 70});
  hand.Release("Pedal");
  // The hand lets go at once, but the touch itself is still listed for one more frame, as ended.
  EXPECT_FALSE(hand.FingerOn("Pedal"));
  Frame();
  ExpectTouch(id, TouchPhase::ended, {140, 70});
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

// The window numbers real fingers and the mouse from 0; every hand's fingers must stay
// clear of those and of each other, and a control keeps its finger from press to press.
TEST_F(ControlFingersTest, EachControlHasItsOwnFingerBesideRealFingersAndTheMouse) {
  Control("Pedal", {100, 40, 80, 60});
  Control("Boton", {400, 40, 80, 60});
  FingerIds window_ids;
  const int real = window_ids.Acquire(), mouse = window_ids.Acquire();
  Input::FingerDown(real, {600, 600});
  Input::FingerDown(mouse, {700, 600});
  // The fixture updates only its own hand, so this one's finger must get into Input without an
  // Update call.
  ControlFingers other_hand;
  hand.Hold("Pedal");
  hand.Hold("Boton");
  other_hand.Hold("Pedal");
  Frame();
  std::set<int> ids;
  for (const Touch& t : Input::Touches()) ids.insert(t.finger_id);
  EXPECT_EQ(ids.size(), 5u) << "five touches, five fingers";
  EXPECT_EQ(ids, (std::set<int>{real, mouse, hand.FingerId("Pedal"), hand.FingerId("Boton"),
                                other_hand.FingerId("Pedal")}));

  const int pedal = hand.FingerId("Pedal");
  hand.Release("Pedal");
  // The first frame reports the finger as ended and the second drops it; after that the new press
  // must show up as began, with the same id.
  Frame();
  Frame();
  hand.Hold("Pedal");
  Frame();
  ExpectTouch(pedal, TouchPhase::began, {140, 70});
}

// A hand named its controls up front, so their touches are listed in that order whatever
// order they are pressed in.
TEST_F(ControlFingersTest, ControlsNamedUpFrontAreListedInThatOrder) {
  Control("Primero", {100, 40, 80, 60});
  Control("Segundo", {400, 40, 80, 60});
  ControlFingers ordered({"Primero", "Segundo"});
  // Pressed in the reverse of the order given above, so a list in press order would have Segundo
  // first.
  ordered.Hold("Segundo");
  ordered.Hold("Primero");
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(140, 70));
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(440, 70));
}

TEST_F(ControlFingersTest, AHeldFingerFollowsItsControlAndLeavesItWhenItIsHiddenOrGone) {
  const struct {
    const char* name;
    std::function<void(ScreenImage*)> take_away;
  } cases[] = {
      {"object made inactive", [](ScreenImage* c) { c->object().SetActive(false); }},
      {"element disabled", [](ScreenImage* c) { c->SetEnabled(false); }},
      {"object destroyed", [this](ScreenImage* c) { engine.scene().Destroy(&c->object()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine.scene().Load("", nullptr);
    ScreenImage* pedal = Control("Pedal", {100, 40, 80, 60});
    const int id = hand.FingerId("Pedal");
    hand.Hold("Pedal");
    Frame();
    pedal->pixel_inset.x = 300;
    Frame();
    ExpectTouch(id, TouchPhase::moved, {340, 70});
    // From here pedal may point to a destroyed object, so the rest uses only the name and the
    // saved id.
    c.take_away(pedal);
    Frame();
    ExpectTouch(id, TouchPhase::ended, {340, 70});
    EXPECT_FALSE(hand.FingerOn("Pedal"));
    // A failed Hold must also leave nothing behind: no touch is listed after the next frame.
    EXPECT_FALSE(hand.Hold("Pedal")) << "nothing shown to press";
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
  }
}

// The finger lifts off the element it was on and goes down on the one that took its place,
// one frame later: a finger slid onto a button does not press it.
TEST_F(ControlFingersTest, AControlReplacedUnderAHeldFingerIsPressedAfresh) {
  const struct {
    const char* name;
    std::function<void(ScreenImage*)> replace;
    Vector2 old_centre, new_centre;
  } cases[] = {
      {"fallback shown in its place", [](ScreenImage* c) { c->object().SetActive(false); }, {140, 70}, {640, 370}},
      {"control shown again over its fallback", [](ScreenImage* c) { c->object().SetActive(true); }, {640, 370},
       {140, 70}},
      {"a new object of the same name",
       [this](ScreenImage* c) {
         engine.scene().Destroy(&c->object());
         Control("Pausa", {1000, 600, 40, 40});
       },
       {140, 70}, {1020, 620}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine.scene().Load("", nullptr);
    ScreenImage* pausa = Control("Pausa", {100, 40, 80, 60});
    Control("Continuar", {600, 350, 80, 40});
    // In the case that starts on the fallback, Pausa has to be hidden before the hold, which then
    // lands on Continuar at (600 + 40, 350 + 20) = (640, 370).
    if (c.old_centre == Vector2(640, 370)) pausa->object().SetActive(false);
    // The finger belongs to the name Pausa, so the id stays the same even while it presses
    // Continuar.
    const int id = hand.FingerId("Pausa");
    ASSERT_TRUE(hand.Hold("Pausa", "Continuar"));
    Frame();
    ExpectTouch(id, TouchPhase::began, c.old_centre);
    c.replace(pausa);
    Frame();
    ExpectTouch(id, TouchPhase::ended, c.old_centre);
    Frame();
    ExpectTouch(id, TouchPhase::began, c.new_centre);
    EXPECT_EQ(hand.FingerOn("Pausa"), c.new_centre);
    // The hand is shared by the cases; two frames let the touch end and vanish before the next
    // case starts.
    hand.Release("Pausa");
    Frame();
    Frame();
  }
}

TEST_F(ControlFingersTest, AHoldAndReleaseBetweenTwoFramesIsAOneFrameTap) {
  Control("Boton", {10, 300, 40, 40});
  const int id = hand.FingerId("Boton");
  hand.Hold("Boton");
  // No frame has run yet, so the release has to wait: if it took the touch away at once, the press
  // would never be seen.
  hand.Release("Boton");
  Frame();
  ExpectTouch(id, TouchPhase::began, {30, 320});
  Frame();
  ExpectTouch(id, TouchPhase::ended, {30, 320});
}

TEST_F(ControlFingersTest, AHandThatGoesAwayLiftsItsFingers) {
  Control("Pedal", {100, 40, 80, 60});
  int id = 0;
  {
    ControlFingers gone;
    // Kept outside the block, since the ended touch is looked up after the hand is destroyed.
    id = gone.FingerId("Pedal");
    gone.Hold("Pedal");
    Frame();
  }
  Frame();
  ExpectTouch(id, TouchPhase::ended, {140, 70});
}

}  // namespace
