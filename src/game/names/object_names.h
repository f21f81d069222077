// The names, tags and layers by which bikes, track pieces and level volumes find each other.
// Level templates, bike templates and editor pieces carry exactly these; comparisons are exact.
#pragma once

#include <string_view>

namespace names {

// Colliders and parts of the campaign bike.
inline constexpr std::string_view kFrontWheel = "coll_front_wheel";
inline constexpr std::string_view kRearWheel = "coll_rear_wheel";
inline constexpr std::string_view kBikeBody = "BikeCollisionBody";
inline constexpr std::string_view kHeadCollision = "HeadCollision";
inline constexpr std::string_view kStarCollider = "StarCollider";
inline constexpr std::string_view kHips = "Hips001";
inline constexpr std::string_view kForwardInput = "ForwardInput";
inline constexpr std::string_view kBackwardInput = "BackwardInput";
inline constexpr std::string_view kLeftLean = "LeftLean";
inline constexpr std::string_view kRightLean = "RightLean";
inline constexpr std::string_view kOpponentBike = "OpponentBike";

// Parts of the 3D bike.
inline constexpr std::string_view kFrontWheel3D = "front wheel";
inline constexpr std::string_view kRearWheel3D = "rear wheel";
inline constexpr std::string_view kBodyTrigger3D = "body trigger";
inline constexpr std::string_view kRightLeg3D = "RightLeg001";

// Track objects and level volumes.
inline constexpr std::string_view kPushTrack = "Constant (4)";
inline constexpr std::string_view kResetVolume = "Reset";
inline constexpr std::string_view kWaterTrigger = "waterTrigger";
inline constexpr std::string_view kBombShape = "BombShape";
inline constexpr std::string_view kFireTriggerPrefix = "Fire_trigger";
inline constexpr std::string_view kLevelEnd = "LevelComplete_End";
inline constexpr std::string_view kLevelEnd1 = "LevelComplete_End1";
inline constexpr std::string_view kSavepoint1 = "Savepoint1";

// The upgrade stage: where a camera station keeps the item arrows in its view.
inline constexpr std::string_view kNextArrowSpot = "NextArrowSpot";
inline constexpr std::string_view kPrevArrowSpot = "PrevArrowSpot";

// Tags.
inline constexpr std::string_view kTagOpponent = "Opponent";
inline constexpr std::string_view kTagPlayer = "Player";
inline constexpr std::string_view kTagGround = "Ground";
inline constexpr std::string_view kTagFinish = "Finish";
inline constexpr std::string_view kTagLongview = "Longview";
inline constexpr std::string_view kTagLongview2 = "Longview2";
inline constexpr std::string_view kTagLongview3 = "Longview3";
inline constexpr std::string_view kTagNormalview = "Normalview";
inline constexpr std::string_view kTagBooster = "Booster";
inline constexpr std::string_view kTagRearwheel = "Rearwheel";
inline constexpr std::string_view kTagFrontwheel = "Frontwheel";
inline constexpr std::string_view kTagBridge = "Bridge";
inline constexpr std::string_view kTagWipeout = "Wipeout_Obs";  // knocks the rider off
inline constexpr std::string_view kTagLadder = "Lader";         // a moving ladder
inline constexpr std::string_view kTagMoveObj = "moveObj";      // a step that shifts, a glide's own goal
inline constexpr std::string_view kTagCaptureImg = "CaptureImg";
inline constexpr std::string_view kTagMainCamera = "MainCamera";
inline constexpr std::string_view kTagInventory = "Inventory";  // a piece placed in the editor

}  // namespace names

namespace layers {

inline constexpr int kDefault = 0;
inline constexpr int kUi = 5;          // the touch controls, seen only by their own camera
inline constexpr int kMotorcycle = 8;  // the 3D bike's colliders
inline constexpr int kBike2D = 9;      // the campaign bike's own 2D colliders
inline constexpr int kRagdoll = 10;    // the physics rider
inline constexpr int kOpponent = 22;   // the opponent puppet's colliders

}  // namespace layers
