// The carriers and lifts that move the bike: trucks, lifts and ladders.
#pragma once

#include "engine/scene/behaviour.h"

/// A lift that loops along its path once switched on, carrying what rides on it.
class Loopmove : public eng::Behaviour {};
