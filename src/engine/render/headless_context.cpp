// The off-screen context: EGL on Mesa's surfaceless platform, a context without a config or a
// surface, and a framebuffer object to draw into.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/render/gpu_lifetime.h"
#include "engine/render/graphics_context.h"

namespace eng {
namespace {

// Opens an OpenGL ES context without a window through EGL and gives it a framebuffer object to
// draw into. openHeadless goes from display to context to making it current, undoing the earlier
// steps when one fails. The object is built last, because its constructor makes GL calls and needs
// the context current. From then on it owns the display and the context, and its destructor ends
// both.
class HeadlessContext final : public GraphicsContext {
 public:
  HeadlessContext(EGLDisplay display, EGLContext context, glm::ivec2 size)
      : display_(display), context_(context), size_(size) {
    glGenRenderbuffers(2, renderbuffers_);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers_[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers_[1]);
    // The result is kept for openHeadless to ask about, since a constructor has no return value to
    // report it with.
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gpu::contextOpened();
  }

  ~HeadlessContext() override {
    // The renderer's state goes first, while the context is still current. Left to the base class,
    // it would be released after this body, when the context is already destroyed.
    rendererState.reset();
    // From here generation() is 0, so a mesh that outlives the context skips its GL deletes.
    gpu::contextClosing();
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(2, renderbuffers_);
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglTerminate(display_);
  }

  bool complete() const { return complete_; }
  glm::ivec2 drawableSize() const override { return size_; }
  unsigned framebuffer() const override { return framebuffer_; }

 private:
  EGLDisplay display_;
  EGLContext context_;
  glm::ivec2 size_;
  GLuint framebuffer_ = 0;
  GLuint renderbuffers_[2] = {0, 0};
  bool complete_ = false;
};

// eglGetError reports on the latest EGL call and resets the error, so call this straight after the
// step that failed.
std::string eglFailure(const char* step) {
  return fmt::format("no off-screen OpenGL ES 3 context: {} failed (EGL error 0x{:x})", step, eglGetError());
}

}  // namespace

Opened<GraphicsContext> openHeadless(glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0)
    return {nullptr, fmt::format("no off-screen context of {}x{} pixels", size.x, size.y)};
  const auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) return {nullptr, eglFailure("finding eglGetPlatformDisplayEXT")};
  EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) return {nullptr, eglFailure("opening Mesa's surfaceless display")};
  EGLint major = 0, minor = 0;
  if (!eglInitialize(display, &major, &minor)) return {nullptr, eglFailure("eglInitialize")};
  const auto fail = [&](const char* step) {
    // The message is made before eglTerminate, which would replace the error it reports.
    std::string why = eglFailure(step);
    eglTerminate(display);
    return Opened<GraphicsContext>{nullptr, std::move(why)};
  };
  if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail("binding OpenGL ES");
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  if (context == EGL_NO_CONTEXT) return fail("creating a context without a config");
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    eglDestroyContext(display, context);
    return fail("making the context current without a surface");
  }
  auto headless = std::make_unique<HeadlessContext>(display, context, size);
  // Returning here destroys the object, which ends the context and the display. `fail` is not
  // used, as it would terminate the display a second time.
  if (!headless->complete())
    return {nullptr, fmt::format("no off-screen framebuffer of {}x{} pixels", size.x, size.y)};
  return {std::move(headless), {}};
}

}  // namespace eng
