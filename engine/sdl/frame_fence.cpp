/*
 * Limits how far drawing runs ahead by putting an OpenGL fence after each frame and waiting on the
 * one before. The constructor decides whether fences can be used; if not, calls_ stays null and
 * the other methods return at once.
 */
#include "engine/sdl/frame_fence.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstring>
#include <memory>

namespace engine {

namespace {

constexpr GLuint64 kLongestWaitNanoseconds = 1'000'000'000;

}  // namespace

struct FrameFence::Calls {
    PFNGLFENCESYNCPROC fence = nullptr;
    PFNGLCLIENTWAITSYNCPROC wait = nullptr;
    PFNGLDELETESYNCPROC remove = nullptr;
};

FrameFence::FrameFence(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::strcmp(info.name, "opengl") != 0 || !SDL_GL_GetCurrentContext() ||
        !SDL_GL_ExtensionSupported("GL_ARB_sync")) {
        return;
    }
    auto calls = std::make_unique<Calls>();
    calls->fence = reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"));
    calls->wait = reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync"));
    calls->remove = reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"));
    // All three functions or none: the other methods test only calls_.
    if (calls->fence && calls->wait && calls->remove) calls_ = calls.release();
}

FrameFence::~FrameFence() {
    if (!calls_) return;
    if (last_) calls_->remove(static_cast<GLsync>(last_));
    delete calls_;
}

void FrameFence::Passed() {
    if (!calls_) return;
    if (last_) {
        // The flush bit sends the fence to the driver, without which the wait might not end before
        // its limit. After one second the frame goes on regardless.
        calls_->wait(static_cast<GLsync>(last_), GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWaitNanoseconds);
        calls_->remove(static_cast<GLsync>(last_));
    }
    last_ = calls_->fence(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

}  // namespace engine
