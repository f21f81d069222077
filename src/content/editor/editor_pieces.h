// The level editor's track pieces: a template "OBJECTS/" + name for each name of the editor's
// piece table, its parts drawn from one baked model and ridden on the outlines baked with them.
//
// A piece stands with its origin at the start of its riding top and runs along +x. Laid end to
// end, the next piece's origin goes at the last one's end: every riding top starts with a lip that
// rises a few centimetres over its first stretch, so that a piece laid a little high, low or over
// the one before is met by a slope rather than a step.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/maths/pose.h"
#include "game/editor/inventory_list.h"

namespace eng {
class Engine;
}

namespace content {

inline constexpr const char* kEditorPiecesModel = "models/editor_pieces.glb";

struct EditorPiece {
  std::string_view name;  // in the editor's piece table and the level text
  eng::vec2 end;          // units from the origin to where the next piece's origin goes
  std::string_view what;
};

/// The editor's pieces in the order of its piece table.
inline constexpr std::array<EditorPiece, 22> kEditorPieces{{
    {"Long1", {8, 0}, "a straight of planks on a girder, 8 long"},
    {"Long2", {16, 0}, "a straight, 16 long"},
    {"Long3", {32, 0}, "a straight, 32 long"},
    {"Up1", {10, 1.5f}, "a climb of 1.5 over 10, level where it starts and ends"},
    {"Up2", {12, 3}, "a climb of 3 over 12"},
    {"Up4", {14, 6}, "a climb of 6 over 14, steepest at 34 degrees"},
    {"Pipe1", {12, 0}, "a half pipe 2 deep, ridden through: down its wall, across, up and out level"},
    {"Pipe2", {20, 0}, "a half pipe 4 deep with a long flat bottom"},
    {"SavePoint", {8, 0}, "a straight with the save point at its middle"},
    {"Bomb1", {8, 0}, "a straight with a bomb on it, 5 along"},
    {"Chain1", {14, 0}, "a chain of plank links slung 10 across between two posts"},
    {"train bogi",
     {16, 0},
     "a bogie on rails: it takes the bike on at the start and drives it to the far end"},
    {"Ramp10", {9, 3.2f}, "a big jump ramp; its lip stands 3.2 up, 35 degrees steep"},
    {"Ramp2", {4, 1.2f}, "a small jump ramp; its lip stands 1.2 up"},
    {"Container1", {22.2f, 0}, "a shipping container 2.6 high, with a ramp up to its roof and one down"},
    {"AnimType2", {10, 0}, "a platform that slides 5 to and fro along its rails"},
    {"AnimType1", {5, 0}, "a platform that rises 2.5 and falls again"},
    {"AnimType5", {7, 0}, "a deck hinged at its start that tilts its far end up 18 degrees and down"},
    {"AnimType4", {8, 0}, "a plank turning on a middle axle, each end down in turn"},
    {"AnimType6", {4.5f, 5}, "a lift that takes the bike 5 up; the next piece goes at its top"},
    {"BalancingTrack", {9.9f, 0}, "a see-saw: a plank free on an axle, that tips as the bike passes it"},
    {"FallingTrack", {6, 0}, "a plank on two brackets that drops a moment after a wheel touches it"},
}};

/// The table holds the editor's pieces, in its order.
constexpr bool sameAsEditorTable() {
  for (size_t i = 0; i < kEditorPieces.size(); ++i)
    if (kEditorPieces[i].name != InventoryList::objectNames[i]) return false;
  return kEditorPieces.size() == InventoryList::objectNames.size();
}
static_assert(sameAsEditorTable(), "the editor's pieces are those of its piece table, in its order");

/// The template name of a piece: "OBJECTS/" + its name.
std::string editorTemplate(std::string_view piece);

/// Where the palette pictures are, one a piece, drawn from the pieces by tools/editor_palette.
inline constexpr const char* kEditorPicturesFolder = "textures/editor";
/// The name of a piece's palette picture, without its folder and ".png": the piece's name with
/// blanks as underscores.
std::string editorPicture(std::string_view piece);

void registerEditorPieces(eng::Engine& engine);

}  // namespace content
