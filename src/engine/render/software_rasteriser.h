// Settings for drawing on Mesa's software rasteriser, made once at start-up by the game, the
// tests and the benchmarks.
#pragma once

namespace eng {

/// Keeps the heap from handing memory back after each frame: without it the rasteriser faults in
/// thousands of fresh pages a frame and runs three times slower.
void keepHeapForRasteriser();

/// Leaves the game's thread a core of its own: the rasteriser shades on as many threads as there
/// are cores unless told otherwise, and the thread that feeds it then waits on them. Measured on
/// a drag among a thousand editor pieces, on 15 cores: the slowest frames 15 ms with 15 shading
/// threads, 12 with 14. The cores counted are those the process may run on. A player's own setting
/// of LP_NUM_THREADS stands. Call before the first context.
void leaveTheGameThreadACore();

/// Loads Mesa's software driver so that it is never unloaded. Under the address sanitizer, a
/// driver that unloads leaks memory that no suppression can name. Call before the first context.
void keepGraphicsDriverLoaded();

}  // namespace eng
