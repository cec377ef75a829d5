/*
 * Ties each OpenGL name to the context it was made in, so that objects may be destroyed after that
 * context has closed. Opening a context gives it a new number, and closing sets the current number
 * to 0. Name compares an object's number with the current one, and the destructor relies on it to
 * decide whether there is anything to delete.
 */
#include "engine/render/gpu/gl_object.h"

#include <GLES3/gl3.h>

#include <utility>

namespace {

int contextsOpened = 0;
int openContext = 0;

}  // namespace

bool GlContext::IsOpen() {
  return openContext != 0;
}

void GlContext::Open() {
  // Numbers are not reused, so a name from an earlier context cannot pass for one of the new
  // context, where the same integer may denote another object.
  openContext = ++contextsOpened;
}

void GlContext::Close() {
  openContext = 0;
}

GlObject::GlObject(Kind kind) : kind(kind), context(openContext) {
  switch (kind) {
    case Kind::Buffer:
      glGenBuffers(1, &name);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &name);
      break;
    case Kind::Texture:
      glGenTextures(1, &name);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &name);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &name);
      break;
    case Kind::Program:
      name = glCreateProgram();
      break;
  }
}

// The source is left with name 0, so its destructor deletes nothing.
GlObject::GlObject(GlObject&& other) noexcept
    : kind(other.kind), name(std::exchange(other.name, 0)), context(other.context) {}

// Swapping hands the old object to `other`, whose destructor deletes it. Assigning a temporary
// therefore frees the old one at the end of the statement.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
  std::swap(kind, other.kind);
  std::swap(name, other.name);
  std::swap(context, other.context);
  return *this;
}

GlObject::~GlObject() {
  if (Name() == 0) {
    return;
  }
  switch (kind) {
    case Kind::Buffer:
      glDeleteBuffers(1, &name);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &name);
      break;
    case Kind::Texture:
      glDeleteTextures(1, &name);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &name);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &name);
      break;
    case Kind::Program:
      glDeleteProgram(name);
      break;
  }
}

unsigned GlObject::Name() const {
  return context == openContext ? name : 0;
}
