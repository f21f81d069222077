// What the pieces that answer 3D contacts share: the cue that lets them speak on the 3D bike's
// touches, and their 3D solids.
#pragma once

#include <vector>

#include "content/track/piece_kit.h"
#include "content/track/piece_voice.h"
#include "engine/scene/behaviour.h"

namespace eng {
struct Contact3D;
}

namespace content::pieces {

/// Cues a piece's voice on the 3D bike's contacts, which PieceVoice does not hear: the piece's
/// sound plays when the contact that sets the piece going happens.
class ContactCue : public eng::Behaviour {
 public:
  enum When {
    BikeTouches,       // a collider of the 3D bike (its layer) starts touching
    WheelTouches,      // the front or the rear wheel starts touching
    RearWheelLeaves,   // the rear wheel's contact ends
    FrontWheelEnters,  // the front wheel enters the volume
    AnyTouch,          // anything at all starts touching
  };
  When when = BikeTouches;
  eng::Ref<PieceVoice> voice;

 protected:
  void onContactEnter3D(const eng::Contact3D& contact) override;
  void onContactExit3D(const eng::Contact3D& contact) override;
  void onTriggerEnter3D(const eng::Contact3D& contact) override;
};

/// A voice on `o` that plays `clip` (after `delay` s) when `when` happens to it.
PieceVoice& voiceOn(eng::Object& o, std::string_view clip, ContactCue::When when, float delay = 0,
                    float volume = 1);

/// A 3D box of `size` about `centre`, in `o`'s frame.
void box3D(eng::Object& o, vec3 size, vec3 centre = vec3(0));
/// A convex 3D solid: the outline `points` (x, y in `o`'s frame, anticlockwise) `depth` across.
void prism3D(eng::Object& o, const std::vector<vec2>& points, float depth);
/// The rider's-side face and top of a prism drawn along `points`, in `colour`.
void drawPrism(MeshKit& kit, const std::vector<vec2>& points, float z0, float z1, vec4 colour);

/// The families' halves: the pieces on the line (pieces_solid_line.cpp).
void addSolidLinePieces(std::vector<PieceSpec>& out);

}  // namespace content::pieces
