// The one off-screen context that every drawing test shares: a context and its compiled programs
// take a tenth of a second to make, only one may exist at a time, and each test's renderer starts
// warm on it.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/render/graphics_context.h"
#include "engine/render/software_rasteriser.h"

namespace eng::headless {

inline constexpr glm::ivec2 kHeadlessTarget{1280, 720};

inline std::shared_ptr<GraphicsContext> sharedContext() {
  static const std::shared_ptr<GraphicsContext> context = [] {
    keepHeapForRasteriser();
    keepGraphicsDriverLoaded();
    auto opened = openHeadless(kHeadlessTarget);
    if (!opened) ADD_FAILURE() << opened.error;
    return std::shared_ptr<GraphicsContext>(std::move(opened.value));
  }();
  return context;
}

}  // namespace eng::headless
