// Every set piece of the catalogue: placed by its own command, built with its defaults, seen where
// it is solid, and frozen while the game is paused.
#include "content/track/piece_catalogue.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/game_content.h"
#include "content/looks/world_look.h"
#include "content/track/track_builder.h"
#include "content/track/track_file.h"
#include "content/track/track_layout.h"
#include "engine/frame/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "game/track/relay_triggers.h"

namespace {

constexpr float kSpacing = 30;  // units of ground between two pieces of the test track

/// One line placing the piece with its defaults (a piece across a gap needs its width).
std::string placing(const content::PieceSpec& spec) {
  std::string line = spec.command;
  if (spec.fit == content::PieceSpec::AcrossGap) line += " " + std::to_string(spec.options.front().fallback);
  return line + "\n";
}

/// A track with every piece of the catalogue on it, one after another.
content::TrackLayout everyPiece() {
  std::string text = "world canyon\nground 20\n";
  for (const content::PieceSpec& spec : content::pieceCatalogue())
    text += placing(spec) + "ground " + std::to_string(kSpacing) + "\n";
  text += "finish\nground 20\n";
  return content::layOut(content::parseTrack(text, "every_piece.track"));
}

struct PieceWorld : ::testing::Test {
  eng::Engine engine{{.faultsAreFatal = true}};
  eng::Object* level = nullptr;

  PieceWorld() { content::registerGame(engine); }
  void build(const content::TrackLayout& layout) {
    level = &engine.create("Level");
    content::buildTrack(*level, layout, content::worldLook(1));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame();
  }
  /// Every object of the level with its world pose.
  std::vector<std::pair<const eng::Object*, eng::Pose>> poses() const {
    std::vector<std::pair<const eng::Object*, eng::Pose>> out;
    std::function<void(const eng::Object&)> walk = [&](const eng::Object& o) {
      out.emplace_back(&o, o.world());
      for (const auto& c : o.children()) walk(*c);
    };
    walk(*level);
    return out;
  }
};

TEST(PieceCatalogue, EveryPieceHasItsCommandsOptionsFirstAndDefaultsWithinRange) {
  ASSERT_FALSE(content::pieceCatalogue().empty());
  for (const content::PieceSpec& spec : content::pieceCatalogue()) {
    SCOPED_TRACE(spec.command);
    EXPECT_EQ(content::findPiece(spec.command), &spec) << "two pieces share a command";
    ASSERT_FALSE(spec.options.empty());
    if (spec.fit == content::PieceSpec::AcrossGap) {
      EXPECT_STREQ(spec.options[0].key, "width");
      ASSERT_GE(spec.options.size(), 2u);
      EXPECT_STREQ(spec.options[1].key, "rise");
    } else {
      EXPECT_STREQ(spec.options[0].key, "ahead");
    }
    for (const content::PieceOption& o : spec.options) {
      EXPECT_LE(o.min, o.fallback) << o.key;
      EXPECT_LE(o.fallback, o.max) << o.key;
      EXPECT_NE(std::string(o.meaning), "") << o.key;
    }
  }
}

TEST_F(PieceWorld, EveryPieceBuildsOnATrackAndEverythingSolidInItIsDrawn) {
  build(everyPiece());
  frames(30);
  for (const content::PieceSpec& spec : content::pieceCatalogue()) {
    SCOPED_TRACE(spec.command);
    eng::Object* piece = level->findInSubtree(spec.templateName);
    ASSERT_NE(piece, nullptr);
    EXPECT_NE(piece->getInChildren<eng::MeshRenderer>(), nullptr) << "a piece that cannot be seen";
    // What the bike can touch must be seen: a solid collider's object or its parent draws it.
    std::function<void(eng::Object&)> walk = [&](eng::Object& o) {
      const auto* c2 = o.get<eng::Collider2D>();
      if (c2 && !c2->isTrigger) {
        const bool seen =
            o.getInChildren<eng::MeshRenderer>() || (o.parent() && o.parent()->get<eng::MeshRenderer>());
        EXPECT_TRUE(seen) << o.name() << " is solid and unseen";
      }
      for (const auto& child : o.children()) walk(*child);
    };
    walk(*piece);
  }
}

TEST_F(PieceWorld, PausingFreezesEveryPieceStartedOrRunning) {
  build(everyPiece());
  frames(30);
  // Start every piece that waits for its relay or its turn, then let them get going.
  for (const auto& [object, pose] : poses())
    if (const auto* relay = object->get<Checktriggeraction>(); relay && relay->Refobj) {
      relay->Refobj->sendMessageUpwards("Startnow");
      relay->Refobj->sendMessageUpwards("RotateObject");
    }
  frames(10);
  engine.time().setTimeScale(0);
  frames(2);  // a tween or body mid-step settles on the frame the clock stops
  const auto before = poses();
  frames(180);
  const auto after = poses();
  engine.time().setTimeScale(1);
  ASSERT_EQ(before.size(), after.size()) << "objects came or went while paused";
  for (size_t i = 0; i < before.size(); ++i) {
    const eng::Pose& a = before[i].second;
    const eng::Pose& b = after[i].second;
    EXPECT_LT(glm::length(a.position - b.position), 1e-5f)
        << before[i].first->name() << " moved while paused";
    EXPECT_GT(std::abs(glm::dot(a.rotation, b.rotation)), 1 - 1e-6f)
        << before[i].first->name() << " turned while paused";
  }
}

TEST_F(PieceWorld, EveryPieceTakesItsWorldsColours) {
  // Another world: every colour of the first pushed toward blue.
  content::WorldLook other = content::worldLook(1);
  for (eng::vec4* c :
       {&other.top, &other.rut, &other.lip, &other.plank, &other.plank2, &other.plankEdge, &other.trestle,
        &other.water, &other.accent, &other.edge, &other.near, &other.mid, &other.far})
    *c = glm::mix(*c, eng::vec4(0.1f, 0.2f, 0.9f, 1), 0.5f);
  auto colours = [](const eng::Object& piece) {
    std::vector<eng::vec4> out;
    std::function<void(const eng::Object&)> walk = [&](const eng::Object& o) {
      if (const auto* r = o.get<eng::MeshRenderer>(); r && r->mesh)
        out.insert(out.end(), r->mesh->colours.begin(), r->mesh->colours.end());
      for (const auto& c : o.children()) walk(*c);
    };
    walk(piece);
    return out;
  };
  eng::Object& holder = engine.create("Pieces");
  size_t all = 0, allChanged = 0;
  for (const content::PieceSpec& spec : content::pieceCatalogue()) {
    SCOPED_TRACE(spec.command);
    const auto first =
        colours(content::placePiece(holder, spec, content::defaultArgs(spec), content::worldLook(1)));
    const auto second = colours(content::placePiece(holder, spec, content::defaultArgs(spec), other));
    ASSERT_EQ(first.size(), second.size()) << "the same piece in another world has another shape";
    size_t changed = 0;
    for (size_t i = 0; i < first.size(); ++i) changed += glm::length(first[i] - second[i]) > 1e-3f;
    EXPECT_GT(changed, 0u) << "a piece wears its world's colours";
    allChanged += changed;
    all += first.size();
  }
  // Danger wears the same red everywhere; the rest is the world's.
  EXPECT_GT(allChanged, all / 2);
}

}  // namespace
