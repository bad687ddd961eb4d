/*
 * Checks the order in which the engine calls a component's lifecycle methods. Each probe appends
 * its name and the callback to one shared list, and the tests compare that list with an exact
 * sequence. The fixture empties the list before each test, since it outlives any single engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace glimbo {
namespace {

std::vector<std::string> events;

class Probe : public Component {
 public:
  explicit Probe(std::string name, int order = 0) : name_(std::move(name)), order_(order) {}
  int CreationOrder() const override { return order_; }

 protected:
  void Awake() override { events.push_back(name_ + ".awake"); }
  void OnShown() override { events.push_back(name_ + ".shown"); }
  void OnHidden() override { events.push_back(name_ + ".hidden"); }
  void Update() override { events.push_back(name_ + ".update"); }
  void LateUpdate() override { events.push_back(name_ + ".late"); }

 private:
  std::string name_;
  int order_;
};

class ComponentLifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { events.clear(); }
};

// The registry's probe is added last yet awakes first, because of its creation order. The others
// awake in the order they were added. Shown callbacks follow once everything is awake, in tree
// order, so the board comes before the registry; the hidden menu gets none.
TEST_F(ComponentLifecycleTest, TheRegistryIsCreatedBeforeEveryOtherComponent) {
  Engine engine(std::make_unique<FakeClock>());
  SceneObject& menu = engine.Root().AddChild("Menu");
  menu.AddComponent<Probe>("menu");
  menu.Hide();
  engine.Root().AddChild("Board").AddComponent<Probe>("board");
  engine.Root().AddChild("Registry").AddComponent<Probe>("registry", Component::kRegistryCreationOrder);
  engine.Start();
  // Hidden objects are created too, so they can register with their managers.
  EXPECT_EQ(events,
            (std::vector<std::string>{"registry.awake", "menu.awake", "board.awake", "board.shown", "registry.shown"}));
}

TEST_F(ComponentLifecycleTest, OnlyObjectsShownInTheHierarchyTakePartInFrames) {
  Engine engine(std::make_unique<FakeClock>());
  SceneObject& panel = engine.Root().AddChild("Panel");
  SceneObject& button = panel.AddChild("Button");
  button.AddComponent<Probe>("button");
  engine.Start();
  // Drops the awake and shown entries that Start caused, leaving only what the frames below add.
  events.clear();

  // Hiding the parent leaves the button's own flag set but takes it out of the hierarchy. The
  // first step therefore adds no update, and the single update and late pair comes from the step
  // after Show.
  panel.Hide();
  EXPECT_TRUE(button.IsShown());
  EXPECT_FALSE(button.IsShownInHierarchy());
  engine.Step(0.016);
  panel.Show();
  engine.Step(0.016);
  EXPECT_EQ(events, (std::vector<std::string>{"button.hidden", "button.shown", "button.update", "button.late"}));
}

TEST_F(ComponentLifecycleTest, ComponentsAddedAfterStartAreCreatedAtOnceAndFoundByPath) {
  Engine engine(std::make_unique<FakeClock>());
  engine.Start();
  SceneObject& row = engine.Root().AddChild("Board").AddChild("Row");
  row.AddComponent<Probe>("late");
  // No step has run: on a started engine, adding the component makes both calls itself.
  EXPECT_EQ(events, (std::vector<std::string>{"late.awake", "late.shown"}));
  EXPECT_EQ(engine.Root().Find("Board/Row"), &row);
  EXPECT_EQ(engine.Root().Find("Board/Nothing"), nullptr);
  EXPECT_EQ(row.Path(), "Board/Row");
}

}  // namespace
}  // namespace glimbo
