#include "engine/render/draw_batches.h"

#include <dlfcn.h>
#include <qopengl.h>

#include <atomic>
#include <cstring>
#include <span>

// A software renderer sets up each draw on the thread that makes it, and its own threads start to
// fill pixels only when the pass ends, or when it is flushed. A race's pass takes about as long to
// set up as to fill, so the two would take turns. Flushing after every five thousand triangles or
// so lets the renderer fill the first batches while the later ones are set up: a race's frame takes
// a fifth less time. A batch is handed over only once the one before it is filled.
//
// Qt asks the GLX loader for every GL function. This program's own loader, below, comes first (the
// build exports it); it asks the driver's and hands out the draws that count their corners.

namespace engine {
namespace {

using Function = void (*)();
using Loader = Function (*)(const GLubyte*);

/// Corners drawn between flushes. Much smaller batches cost more in flushes than they save.
constexpr GLsizei kCornersPerBatch = 15000;

std::atomic<std::int64_t> batches = 0;
thread_local GLsizei cornersSinceFlush = 0;
/// A fence after the batch handed over last, until the renderer has filled it. The renderer keeps
/// the memory of as many batches as were ever waiting at once, so the next one grows until then.
thread_local GLsync lastBatch = nullptr;

Loader DriverLoader()
{
    static const auto loader = reinterpret_cast<Loader>(dlsym(RTLD_NEXT, "glXGetProcAddressARB"));
    return loader;
}

template <typename Signature>
Signature* DriverFunction(const char* name)
{
    return reinterpret_cast<Signature*>(DriverLoader()(reinterpret_cast<const GLubyte*>(name)));
}

/// Only a software renderer gains: a graphics card starts on its work at once.
bool Software()
{
    static const bool software = [] {
        auto* renderer = DriverFunction<const GLubyte*(GLenum)>("glGetString")(GL_RENDERER);
        return renderer && (std::strstr(reinterpret_cast<const char*>(renderer), "llvmpipe") ||
                            std::strstr(reinterpret_cast<const char*>(renderer), "softpipe"));
    }();
    return software;
}

bool LastBatchFilled()
{
    static auto* const isFence = DriverFunction<GLboolean(GLsync)>("glIsSync");
    static auto* const status =
        DriverFunction<GLenum(GLsync, GLbitfield, GLuint64)>("glClientWaitSync");
    static auto* const forget = DriverFunction<void(GLsync)>("glDeleteSync");
    // The fence of a context that is gone is no longer one.
    if (lastBatch && isFence(lastBatch)) {
        if (status(lastBatch, 0, 0) == GL_TIMEOUT_EXPIRED) return false;
        forget(lastBatch);
    }
    lastBatch = nullptr;
    return true;
}

void Count(GLsizei corners)
{
    if (!Software()) return;
    cornersSinceFlush += corners;
    if (cornersSinceFlush < kCornersPerBatch || !LastBatchFilled()) return;
    static auto* const flush = DriverFunction<void()>("glFlush");
    static auto* const fence = DriverFunction<GLsync(GLenum, GLbitfield)>("glFenceSync");
    flush();
    lastBatch = fence(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    cornersSinceFlush = 0;
    batches.fetch_add(1, std::memory_order_relaxed);
}

/// The driver's function of the same name as a wrapper, found when Qt first asks for it.
template <auto& wrapper>
std::atomic<decltype(&wrapper)> driverOf = nullptr;

template <auto& wrapper, typename... Arguments>
void Call(Arguments... arguments)
{
    driverOf<wrapper>.load(std::memory_order_relaxed)(arguments...);
}

void QOPENGLF_APIENTRY DrawArrays(GLenum mode, GLint first, GLsizei count)
{
    Call<DrawArrays>(mode, first, count);
    Count(count);
}

void QOPENGLF_APIENTRY DrawArraysInstanced(GLenum mode, GLint first, GLsizei count,
                                           GLsizei instances)
{
    Call<DrawArraysInstanced>(mode, first, count, instances);
    Count(count * instances);
}

void QOPENGLF_APIENTRY DrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    Call<DrawElements>(mode, count, type, indices);
    Count(count);
}

void QOPENGLF_APIENTRY DrawElementsInstanced(GLenum mode, GLsizei count, GLenum type,
                                             const void* indices, GLsizei instances)
{
    Call<DrawElementsInstanced>(mode, count, type, indices, instances);
    Count(count * instances);
}

/// A new target starts a pass, which the renderer flushes by itself.
void QOPENGLF_APIENTRY BindFramebuffer(GLenum target, GLuint framebuffer)
{
    Call<BindFramebuffer>(target, framebuffer);
    cornersSinceFlush = 0;
}

struct Wrapper {
    const char* name;
    Function function;
    void (*keepDriver)(Function);
};

template <auto& wrapper>
Wrapper Wrap(const char* name)
{
    return {name, reinterpret_cast<Function>(&wrapper), [](Function driver) {
                driverOf<wrapper>.store(reinterpret_cast<decltype(&wrapper)>(driver),
                                        std::memory_order_relaxed);
            }};
}

std::span<const Wrapper> Wrappers()
{
    static const Wrapper wrappers[] = {
        Wrap<DrawArrays>("glDrawArrays"),
        Wrap<DrawArraysInstanced>("glDrawArraysInstanced"),
        Wrap<DrawElements>("glDrawElements"),
        Wrap<DrawElementsInstanced>("glDrawElementsInstanced"),
        Wrap<BindFramebuffer>("glBindFramebuffer"),
    };
    return wrappers;
}

}  // namespace

std::int64_t DrawBatchesHandedOver()
{
    return batches.load(std::memory_order_relaxed);
}

}  // namespace engine

extern "C" __attribute__((visibility("default"))) engine::Function glXGetProcAddressARB(
    const GLubyte* name)
{
    auto* const loader = engine::DriverLoader();
    const engine::Function found = loader ? loader(name) : nullptr;
    if (!found) return nullptr;
    for (const engine::Wrapper& wrapper : engine::Wrappers()) {
        if (std::strcmp(reinterpret_cast<const char*>(name), wrapper.name) != 0) continue;
        wrapper.keepDriver(found);
        return wrapper.function;
    }
    return found;
}

extern "C" __attribute__((visibility("default"))) engine::Function glXGetProcAddress(
    const GLubyte* name)
{
    return glXGetProcAddressARB(name);
}
