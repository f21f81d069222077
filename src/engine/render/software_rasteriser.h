// Settings for drawing on Mesa's software rasteriser, made once at start-up by the game, the
// tests and the benchmarks.
#pragma once

namespace eng {

/// Keeps the heap from handing memory back after each frame: without it the rasteriser faults in
/// thousands of fresh pages a frame and runs three times slower.
void keepHeapForRasteriser();

/// Loads Mesa's software driver so that it is never unloaded. Under the address sanitizer, a
/// driver that unloads leaks memory that no suppression can name. Call before the first context.
void keepGraphicsDriverLoaded();

}  // namespace eng
