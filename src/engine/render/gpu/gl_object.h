#pragma once

/// Whether there is an OpenGL context to draw with.
class GlContext {
 public:
  static bool IsOpen();
  static void Open();
  static void Close();
};

/// Owns the name of one OpenGL object. Resources may outlive the context, so the name reads as 0, and is
/// not deleted, once the context that it was made in has closed.
class GlObject {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

  GlObject() = default;
  explicit GlObject(Kind kind);
  GlObject(GlObject&& other) noexcept;
  GlObject& operator=(GlObject&& other) noexcept;
  ~GlObject();

  unsigned Name() const;
  explicit operator bool() const { return Name() != 0; }

 private:
  Kind kind = Kind::Buffer;
  unsigned name = 0;
  int context = 0;
};
