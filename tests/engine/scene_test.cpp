// The scene model: composition order, activation, weak handles, messages and destruction.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/scene/behaviour.h"

namespace {

using eng::Engine;
using eng::Object;

// Drives a live Engine through composition, activation, frames, messages and destruction, and
// checks the order in which component hooks run. Recorder and the smaller behaviours append a line
// to this one shared log as they are called, and the tests about order compare it with an expected
// list. The fixture empties the log before a test body runs, and a test that cares only about
// later events clears it again after its set-up.
std::vector<std::string> gLog;

class Recorder : public eng::Behaviour {
 public:
  explicit Recorder(std::string tag, bool hideOnCreate = false) : tag_(std::move(tag)), hide_(hideOnCreate) {}
  void Ping() { gLog.push_back(tag_ + ".Ping"); }
  void Flag(bool on) { gLog.push_back(tag_ + (on ? ".Flag(true)" : ".Flag(false)")); }
  // Pairs a name with a member function, which is how sendMessage("Ping") finds Ping(). A method
  // left out of this table isn't reachable by name.
  static inline const eng::Messages<Recorder> messages{{"Ping", &Recorder::Ping}, {"Flag", &Recorder::Flag}};

 protected:
  void onCreate() override {
    gLog.push_back(tag_ + ".create");
    // Deactivating the object from inside its own create hook must suppress the enable that would
    // otherwise follow.
    if (hide_) object().setActive(false);
  }
  void onEnable() override { gLog.push_back(tag_ + ".enable"); }
  void onDisable() override { gLog.push_back(tag_ + ".disable"); }
  void onStart() override { gLog.push_back(tag_ + ".start"); }
  void onFrame() override { gLog.push_back(tag_ + ".frame"); }

 private:
  std::string tag_;
  bool hide_;
};

struct SceneTest : ::testing::Test {
  // The engine member is built before this body runs, so anything logged during its construction
  // is dropped too.
  SceneTest() { gLog.clear(); }
  Engine engine{{.faultsAreFatal = true}};
};

TEST_F(SceneTest, CompositionIsWholeBeforeAnyoneIsCreated) {
  engine.registerTemplate("Pair", [](Object& root) {
    root.add<Recorder>("a");
    Object& child = root.addChild("Child");
    child.add<Recorder>("b");
    gLog.push_back("composed");
  });
  engine.instantiate("Pair");
  // "composed" comes first because no hook runs until the template function has returned. After
  // that, create and enable run as a pair per component, parent before child, not all creates and
  // then all enables.
  EXPECT_EQ(gLog, (std::vector<std::string>{"composed", "a.create", "a.enable", "b.create", "b.enable"}));
}

TEST_F(SceneTest, StartComesBeforeTheFirstFrameInCompositionOrder) {
  engine.registerTemplate("Pair", [](Object& root) {
    root.add<Recorder>("a");
    root.addChild("Child").add<Recorder>("b");
  });
  engine.instantiate("Pair");
  // Drops the create and enable entries, leaving only what the first frame adds.
  gLog.clear();
  engine.frame();
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.start", "b.start", "a.frame", "b.frame"}));
}

// Hooks are called only on classes that override them, so one inherited from a class between must
// still count, and every hook must keep its place in composition order among those that use it.
class FrameRecorder : public eng::Behaviour {
 protected:
  void onFrame() override { gLog.push_back("inherited.frame"); }
};

class InheritingRecorder : public FrameRecorder {};

class AfterRecorder : public eng::Behaviour {
 protected:
  void onAfterFrame() override { gLog.push_back("after"); }
  void onApplicationPause(bool paused) override { gLog.push_back(paused ? "paused" : "resumed"); }
};

TEST_F(SceneTest, HooksReachTheClassesThatOverrideThemAndInheritThem) {
  Object& o = engine.create("Hooks");
  o.add<InheritingRecorder>();
  o.add<AfterRecorder>();
  o.add<Recorder>("own");
  // The first frame uses up Recorder's one-time start, so that the second shows frame hooks alone.
  engine.frame();
  gLog.clear();
  engine.frame();
  engine.setApplicationPaused(true);
  // "after" follows "own.frame" although AfterRecorder was added before Recorder: composition
  // order holds within one kind of hook, and the after-frame pass comes once the frame pass is
  // over. "paused" is logged by the setApplicationPaused call itself, with no further frame.
  EXPECT_EQ(gLog, (std::vector<std::string>{"inherited.frame", "own.frame", "after", "paused"}));
}

// A component that can rest from its frames, and wake others as its frame comes.
class Sleeper : public eng::Behaviour {
 public:
  explicit Sleeper(std::string tag) : tag_(std::move(tag)) {}
  // Plain pointers that own nothing: the sleepers named here must outlive the frames in which this
  // one runs.
  std::vector<Sleeper*> wakes;  // woken during its own frame
  void sleep() { rest(eng::Hook::Frame); }
  void rouse() { wake(eng::Hook::Frame); }

 protected:
  void onFrame() override {
    gLog.push_back(tag_);
    for (Sleeper* s : wakes) s->rouse();
  }

 private:
  std::string tag_;
};

TEST_F(SceneTest, ARestingComponentMissesItsFramesAndComesBackInItsPlace) {
  Object& o = engine.create("Sleepers");
  auto& a = o.add<Sleeper>("a");
  auto& b = o.add<Sleeper>("b");
  o.add<Sleeper>("c");
  engine.frame();
  b.sleep();
  gLog.clear();
  engine.frame();
  engine.frame();
  EXPECT_EQ(gLog, (std::vector<std::string>{"a", "c", "a", "c"}));
  // Woken before its pass took it off the list, and again after it did.
  a.sleep();
  a.rouse();
  // By now two passes have run without b, so it has to be put back between a and c, not appended
  // at the end.
  b.rouse();
  gLog.clear();
  engine.frame();
  EXPECT_EQ(gLog, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(SceneTest, OneWokenDuringAPassIsCalledInItOnlyIfItsPlaceIsStillToCome) {
  Object& o = engine.create("Sleepers");
  auto& a = o.add<Sleeper>("a");
  auto& b = o.add<Sleeper>("b");
  auto& c = o.add<Sleeper>("c");
  auto& d = o.add<Sleeper>("d");
  engine.frame();
  b.sleep();
  c.sleep();
  engine.frame();  // the pass takes them off the list
  a.wakes = {&c};  // still to come: called in this pass
  d.wakes = {&b};  // passed: called from the next one
  gLog.clear();
  engine.frame();
  // a runs and wakes c, whose place is later, so c runs. Then d wakes b, whose place before c has
  // gone by, so b has to wait.
  EXPECT_EQ(gLog, (std::vector<std::string>{"a", "c", "d"}));
  gLog.clear();
  engine.frame();
  // a and d still wake c and b in this frame, though both are already awake. Waking an awake
  // component must not get it called twice.
  EXPECT_EQ(gLog, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(SceneTest, AnObjectThatHidesItselfInCreateGetsNoEnable) {
  engine.registerTemplate("Shy", [](Object& root) { root.add<Recorder>("s", true); });
  Object& shy = engine.instantiate("Shy");
  // The object is inactive when its create hook returns, so the log stops at create. Activating it
  // later brings the enable that was held back.
  EXPECT_EQ(gLog, (std::vector<std::string>{"s.create"}));
  shy.setActive(true);
  EXPECT_EQ(gLog.back(), "s.enable");
}

TEST_F(SceneTest, InactiveObjectsAreCreatedWhenFirstActivated) {
  engine.registerTemplate("Sleeper", [](Object& root) {
    Object& child = root.addChild("Child");
    child.add<Recorder>("c");
    // Switched off while still being composed, so instantiate runs no hook of the child, not even
    // create.
    child.setActive(false);
  });
  Object& root = engine.instantiate("Sleeper");
  EXPECT_TRUE(gLog.empty());
  root.find("Child")->setActive(true);
  EXPECT_EQ(gLog, (std::vector<std::string>{"c.create", "c.enable"}));
}

TEST_F(SceneTest, TemplateCopiesAreNamedClone) {
  engine.registerTemplate("UICamera(Controls)", [](Object&) {});
  // The suffix is added to the whole template name, even one that already ends in brackets.
  EXPECT_EQ(engine.instantiate("UICamera(Controls)").name(), "UICamera(Controls)(Clone)");
}

TEST_F(SceneTest, HandlesEmptyOnceTheirTargetIsDestroyed) {
  Object& o = engine.create("Doomed");
  auto& r = o.add<Recorder>("d");
  eng::Ref<Object> obj(o);
  eng::Ref<Recorder> comp(r);
  // Only marks the object; it stays alive until the next frame ends. After that, o and r dangle
  // and only the handles may be used.
  engine.destroy(o);
  EXPECT_TRUE(obj);  // destruction waits for the end of the frame
  engine.frame();
  EXPECT_FALSE(obj);
  EXPECT_FALSE(comp);
  // Going through an empty handle throws before Ping can run on a dead component.
  EXPECT_THROW(comp->Ping(), eng::Fault);
}

TEST_F(SceneTest, MessagesGoByNameAndUpwardsToEveryAncestor) {
  Object& top = engine.create("Top");
  top.add<Recorder>("top");
  Object& mid = top.addChild("Mid");
  mid.add<Recorder>("mid");
  Object& leaf = mid.addChild("Leaf");
  gLog.clear();
  EXPECT_TRUE(leaf.sendMessageUpwards("Ping"));
  EXPECT_FALSE(leaf.sendMessage("Ping"));  // no receiver on the leaf itself
  mid.sendMessage("Flag", {false});
  // The upward message starts at the leaf, which has no receiver, and goes on past the first one
  // it meets: mid, then top. sendMessage stays on the one object, so "Flag" reaches mid alone.
  EXPECT_EQ(gLog, (std::vector<std::string>{"mid.Ping", "top.Ping", "mid.Flag(false)"}));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
  Object& a = engine.create("A");
  a.setLocalPosition({10, 0, 0});
  a.setLocalRotation(eng::euler(0, 0, 90));
  Object& b = engine.create("B");
  b.setPosition({3, 4, 5});
  // To stay at (3, 4, 5) in the world, b needs new local values. Its offset from a is (-7, 4, 5),
  // and undoing a's quarter turn about z makes that (4, 7, 5).
  b.setParent(&a);
  EXPECT_NEAR(b.position().x, 3, 1e-4);
  EXPECT_NEAR(b.position().y, 4, 1e-4);
  EXPECT_NEAR(b.position().z, 5, 1e-4);
  EXPECT_EQ(b.parent(), &a);
}

TEST_F(SceneTest, EulerAnglesComeBackAsTheyWent) {
  // The comparison is between numbers, not rotations, so 350 must come back as 350 and not as -10,
  // and 270 not as -90.
  const eng::vec3 cases[] = {{0, 0, 30}, {10, 20, 30}, {350, 45, 100}, {0, 270, 0}};
  for (eng::vec3 c : cases) {
    const eng::vec3 back = eng::eulerAngles(eng::euler(c));
    EXPECT_NEAR(back.x, c.x, 1e-3) << c.x << " " << c.y << " " << c.z;
    EXPECT_NEAR(back.y, c.y, 1e-3);
    EXPECT_NEAR(back.z, c.z, 1e-3);
  }
}

}  // namespace
