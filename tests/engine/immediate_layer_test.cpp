// The screen layer's batching (order kept wherever quads overlap) and its picture atlas.
#include "engine/render/immediate_layer.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/render/texture_atlas.h"

namespace {

using namespace eng;

std::shared_ptr<Texture> picture(glm::ivec2 size, vec4 colour) {
  return std::make_shared<Texture>(Image::solid(size, colour));
}

/// Which batch each quad went into, in the order the quads were queued (each quad's colour.r is
/// its number).
std::vector<int> batchOfEachQuad(const ImmediateLayer& layer, int quads) {
  std::vector<int> of(static_cast<size_t>(quads), -1);
  int b = 0;
  for (const ImmediateLayer::Batch& batch : layer.batches()) {
    for (size_t v = 0; v < batch.vertices.size(); v += 6)
      of[static_cast<size_t>(batch.vertices[v].colour.r)] = b;
    ++b;
  }
  return of;
}

TEST(ImmediateLayer, QuadsJoinAnEarlierBatchOnlyWhereNothingDrawnSinceCoversThem) {
  ImmediateLayer layer;
  const auto pictures = picture({16, 16}, vec4(1));
  const auto glyphs = picture({1024, 256}, vec4(1));  // a distance field: never in the atlas
  const auto glyph = [&](int n, vec2 at) {
    layer.distanceQuad({at, at + vec2(20, 0), at + vec2(20, 20), at + vec2(0, 20)},
                       {vec2(0), vec2(1, 0), vec2(1), vec2(0, 1)}, vec4(static_cast<float>(n), 0, 0, 1),
                       glyphs, {});
  };
  const auto plate = [&](int n, vec2 at) {
    layer.rect({at, vec2(100, 40)}, pictures, vec4(static_cast<float>(n), 0, 0, 1));
  };
  // A column of buttons, each a plate with a label on it: every plate in one batch, every label
  // in another.
  plate(0, {0, 0});
  glyph(1, {10, 10});
  plate(2, {0, 100});
  glyph(3, {10, 110});
  EXPECT_EQ(batchOfEachQuad(layer, 4), (std::vector<int>{0, 1, 0, 1}));

  // A panel over the first label must come after it, and a label on the panel after the panel.
  plate(4, {5, 5});
  glyph(5, {15, 15});
  EXPECT_EQ(batchOfEachQuad(layer, 6), (std::vector<int>{0, 1, 0, 1, 2, 3}));

  // A clip, a blend or the other kind of picture keeps quads apart.
  layer.setClip(ScreenRect{vec2(500), vec2(100)});
  plate(6, {500, 500});
  layer.setClip(std::nullopt);
  layer.rect({vec2(700), vec2(10)}, pictures, vec4(7, 0, 0, 1), {0, 0, 1, 1}, Blend::Additive);
  const std::vector<int> of = batchOfEachQuad(layer, 8);
  EXPECT_EQ(of[6], 4);
  EXPECT_EQ(of[7], 5);
  EXPECT_EQ(layer.batches()[4].clip, (ScreenRect{vec2(500), vec2(100)}));

  // What the clip cuts away whole is left out; what it cuts in part is kept, to be cut.
  layer.setClip(ScreenRect{vec2(500), vec2(100)});
  plate(8, {500, 620});
  plate(9, {450, 480});
  layer.setClip(std::nullopt);
  EXPECT_EQ(layer.quadCount(), 9);
  EXPECT_EQ(batchOfEachQuad(layer, 10)[8], -1);
  EXPECT_EQ(batchOfEachQuad(layer, 10)[9], 4);

  layer.clear();
  EXPECT_TRUE(layer.batches().empty());
  EXPECT_EQ(layer.quadCount(), 0);
}

TEST(ImmediateLayer, PicturesShownWellBelowTheirSizeAreBatchedApartForTheirMipmaps) {
  ImmediateLayer layer;
  const auto icon = picture({128, 128}, vec4(1));
  layer.rect({vec2(0), vec2(128)}, icon, vec4(0, 0, 0, 1));       // at its size
  layer.rect({vec2(200, 0), vec2(32)}, icon, vec4(1, 0, 0, 1));   // a quarter across: shrunk
  layer.rect({vec2(400, 0), vec2(256)}, icon, vec4(2, 0, 0, 1));  // twice across
  // A radial fill's wedge has a corner twice over; its density comes from its other side.
  layer.quad({vec2(700), vec2(700), vec2(764, 700), vec2(764, 764)},
             {vec2(0.5f), vec2(0.5f), vec2(1, 0.5f), vec2(1, 0)}, vec4(3, 0, 0, 1), icon);

  EXPECT_EQ(batchOfEachQuad(layer, 4), (std::vector<int>{0, 1, 0, 0}));
  const auto batches = layer.batches();
  EXPECT_FALSE(batches[0].shrunk);
  EXPECT_NEAR(batches[0].density, 1.0f, 1e-3f);
  EXPECT_TRUE(batches[1].shrunk);
  EXPECT_NEAR(batches[1].density, 4.0f, 1e-3f);
}

TEST(ImmediateLayer, SmallPicturesComeFromTheAtlasAndLargeOrRepeatedOnesStayThemselves) {
  ImmediateLayer layer;
  const auto icon = picture({64, 32}, vec4(1, 0, 0, 1));
  const auto other = picture({16, 16}, vec4(0, 1, 0, 1));
  const auto backdrop = picture({640, 360}, vec4(0, 0, 1, 1));
  layer.rect({vec2(0), vec2(64, 32)}, icon);
  layer.rect({vec2(100), vec2(16)}, other);
  layer.rect({vec2(300), vec2(640, 360)}, backdrop);
  layer.rect({vec2(0, 500), vec2(64, 32)}, icon, vec4(1), {0, 0, 3, 1});  // tiled three times across

  const auto batches = layer.batches();
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_NE(batches[0].texture, icon);
  EXPECT_EQ(batches[0].texture->size(), glm::ivec2(1024));
  EXPECT_EQ(batches[0].vertices.size(), 12u);  // both small pictures, from one page
  EXPECT_EQ(batches[1].texture, backdrop);
  EXPECT_EQ(batches[2].texture, icon);
  EXPECT_EQ(batches[2].vertices[1].uv, vec2(3, 1));

  // The icon's quad samples the icon's place on the page: red there, inside the page's border.
  const Image& page = batches[0].texture->image();
  for (const ImmediateLayer::Vertex& v : std::span(batches[0].vertices).first(6)) {
    const vec2 texel = glm::clamp(v.uv * vec2(page.size), vec2(0), vec2(page.size - 1));
    const vec2 inward = glm::sign(vec2(page.size) * 0.5f - texel);  // toward the picture's middle
    EXPECT_EQ(page.at(static_cast<int>(texel.x + inward.x), static_cast<int>(texel.y + inward.y)),
              vec4(1, 0, 0, 1));
  }
}

TEST(TextureAtlas, KeepsAPicturesSpotCopiesItsEditsAndReusesThePagesOfGonePictures) {
  TextureAtlas atlas({.pageSize = 128, .largest = 56, .pages = 1});
  auto a = picture({48, 56}, vec4(1, 0, 0, 1));
  const auto first = atlas.spot(a);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(atlas.spot(a)->uv, first->uv);
  const glm::ivec2 at(static_cast<int>(first->uv.x * 128), static_cast<int>(first->uv.y * 128));
  // Its edge is copied out across the border, so that filtering never reaches a neighbour.
  EXPECT_EQ(first->page->image().at(at.x - TextureAtlas::kPadding, at.y), vec4(1, 0, 0, 1));

  a->edit() = Image::solid({48, 56}, vec4(0, 0, 1, 1));
  EXPECT_EQ(atlas.spot(a)->uv, first->uv);
  EXPECT_EQ(first->page->image().at(at.x + 10, at.y + 10), vec4(0, 0, 1, 1));

  // A 128 px page holds two 48 x 56 px pictures with their borders: a third finds no room, and
  // is drawn on its own, until the pictures before it are gone.
  auto b = picture({48, 56}, vec4(0, 1, 0, 1));
  EXPECT_TRUE(atlas.spot(b).has_value());
  auto c = picture({48, 56}, vec4(1));
  EXPECT_FALSE(atlas.spot(c).has_value());
  EXPECT_FALSE(atlas.spot(picture({57, 8}, vec4(1))).has_value());  // larger than a page takes
  a.reset();
  b.reset();
  EXPECT_TRUE(atlas.spot(c).has_value());
  EXPECT_EQ(atlas.pageCount(), 1);
}

// Pictures that still exist move together onto as few pages as hold them, each with its border.
TEST(TextureAtlas, CompactingPacksThePicturesThatStillExistOntoFewerPages) {
  TextureAtlas atlas({.pageSize = 128, .largest = 56, .pages = 2});
  const vec4 red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1);
  auto a = picture({48, 56}, red);
  auto b = picture({48, 56}, green);
  auto c = picture({48, 56}, blue);
  for (const auto& p : {a, b, c}) ASSERT_TRUE(atlas.spot(p).has_value());
  ASSERT_EQ(atlas.pageCount(), 2);
  atlas.compact();  // nothing is gone: nothing moves
  EXPECT_EQ(atlas.pageCount(), 2);

  b.reset();
  atlas.compact();
  EXPECT_EQ(atlas.pageCount(), 1);
  const auto spotA = atlas.spot(a), spotC = atlas.spot(c);
  ASSERT_TRUE(spotA && spotC);
  EXPECT_EQ(spotA->page, spotC->page);
  for (const auto& [spot, colour] : {std::pair(*spotA, red), std::pair(*spotC, blue)}) {
    const glm::ivec2 at(static_cast<int>(spot.uv.x * 128), static_cast<int>(spot.uv.y * 128));
    EXPECT_EQ(spot.page->image().at(at.x + 24, at.y + 28), colour);
    EXPECT_EQ(spot.page->image().at(at.x - TextureAtlas::kPadding, at.y - TextureAtlas::kPadding), colour);
  }
}

}  // namespace
