/*
 * Builds an OpenGL program from one source text that holds both stages, then looks up its
 * uniforms. The constructor compiles the text twice, links, and either reports the collected
 * messages as a fault or goes on to FindUniforms. That sorts uniforms in two: built-ins with fixed
 * names, which the engine fills in, and names starting with an underscore, which are listed as
 * properties with their types.
 */
#include "engine/render/gpu/program.h"

#include <GLES3/gl3.h>

#include <array>

#include "engine/core/fault.h"

namespace {

/// Returns what the compiler had to say.
std::string AttachStage(GLuint program, GLenum stage, const std::string& definitions,
                        const std::string& source) {
  // The version directive has to come first. VERTEX is defined for one stage only, which lets the
  // source separate its two halves. The line directive makes messages count from the source's own
  // first line instead of from this preamble.
  const std::string text = std::string("#version 300 es\nprecision highp float;\n") +
                           (stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "") + definitions + "#line 1\n" +
                           source;
  const char* pointer = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &pointer, nullptr);
  glCompileShader(shader);
  // Zero-filled, so an empty log reads as an empty string. Longer messages are cut to 2047
  // characters.
  std::array<char, 2048> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // Deleting an attached shader only marks it. It is freed once DetachStages lets go of it.
  glDeleteShader(shader);
  return log.data();
}

/// Once a program is linked, its stages only take up memory.
void DetachStages(GLuint program) {
  std::array<GLuint, 2> stages{};
  glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
  for (const GLuint stage : stages) {
    glDetachShader(program, stage);
  }
}

Program::Property::Type PropertyType(GLenum uniformType) {
  switch (uniformType) {
    case GL_FLOAT:
      return Program::Property::Type::Float;
    case GL_SAMPLER_2D:
      return Program::Property::Type::Texture;
    // Types other than a float or a 2D sampler are treated as vectors of four components.
    default:
      return Program::Property::Type::Vector;
  }
}

}  // namespace

Program::Program(const std::string& name, const std::string& definitions, const std::string& source) {
  // Compile errors are not acted on at once: a stage that failed to compile makes the link fail,
  // and the messages gathered here are reported then.
  std::string complaints = AttachStage(Name(), GL_VERTEX_SHADER, definitions, source);
  complaints += AttachStage(Name(), GL_FRAGMENT_SHADER, definitions, source);
  glLinkProgram(Name());
  DetachStages(Name());
  GLint status = GL_FALSE;
  glGetProgramiv(Name(), GL_LINK_STATUS, &status);
  linked = status == GL_TRUE;
  if (!linked) {
    std::array<char, 2048> log{};
    glGetProgramInfoLog(Name(), log.size(), nullptr, log.data());
    Faults::Report(name, complaints + log.data());
    return;
  }
  FindUniforms();
}

void Program::FindUniforms() {
  // A uniform that the shader lacks or does not use gets location -1, which glUniform calls
  // ignore. Shaders may therefore leave out any built-in.
  const auto find = [this](const char* uniform) { return glGetUniformLocation(Name(), uniform); };
  locations = {.model = find("uModel"),
               .normalMatrix = find("uNormalMatrix"),
               .modelScale = find("uModelScale"),
               .tint = find("uTint"),
               .viewProjection = find("uViewProjection"),
               .eye = find("uEye"),
               .viewSize = find("uViewSize"),
               .viewSpan = find("uViewSpan"),
               .outlineScale = find("uOutlineScale"),
               .time = find("uTime"),
               .toLight = find("uToLight"),
               .halfway = find("uHalfway"),
               .light = find("uLight"),
               .pointLight = find("uPointLight"),
               .pointColor = find("uPointColor")};

  GLint count = 0;
  glGetProgramiv(Name(), GL_ACTIVE_UNIFORMS, &count);
  // Only active uniforms are listed, so a property that is declared but has no effect on the
  // result may be absent.
  for (GLint index = 0; index < count; ++index) {
    std::array<char, 128> name{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(Name(), index, name.size(), nullptr, &size, &type, name.data());
    if (name[0] == '_') {
      properties.push_back({name.data(), PropertyType(type), find(name.data())});
    }
  }
}
