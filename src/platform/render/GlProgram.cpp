#include "platform/render/GlProgram.h"

#include <vector>

namespace tps {
namespace {

bool useEs = false;

// Returns 0 with the stage and driver log in `error`, or the shader, which the caller must delete.
GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte keeps log.data() a valid, terminated string when the driver reports
    // no log.
    std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  // The renderer releases programs while its context is alive; a leftover one is only forgotten.
  id_ = 0;
}

// LINEAR_ACROSS_SCREEN marks what a pass drawn at w = 1 interpolates: noperspective where GLSL has it
// (exact there, and a divide a pixel less for a software rasteriser), the default on GLSL ES, which has not.
std::string GlProgram::Prefix() {
  if (useEs)
    return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp "
           "sampler2DShadow;\n#define LINEAR_ACROSS_SCREEN\n";
  return "#version 330 core\n#define LINEAR_ACROSS_SCREEN noperspective\n";
}

void GlProgram::SetUseEs(bool es) {
  useEs = es;
}

bool GlProgram::UsesEs() {
  return useEs;
}

bool GlProgram::Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
                      std::string& error, std::string_view defines) {
  // The old program goes first, so a failed rebuild does not leave it in use.
  Release(true);
  // GLSL wants #version ahead of other code, so the defines follow the prefix.
  const std::string prefix = Prefix() + std::string(defines);
  GLuint vs = Compile(GL_VERTEX_SHADER, prefix + std::string(vertexBody), error);
  if (!vs) {
    error = std::string(name) + " " + error;
    return false;
  }
  GLuint fs = Compile(GL_FRAGMENT_SHADER, prefix + std::string(fragmentBody), error);
  if (!fs) {
    glDeleteShader(vs);
    error = std::string(name) + " " + error;
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Deleting an attached shader only marks it; GL frees it when the program is deleted, so this is
  // right whether or not linking worked.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetProgramInfoLog(id_, length, nullptr, log.data());
    error = std::string(name) + " link: " + log.data();
    Release(true);
    return false;
  }
  return true;
}

// Clearing the id makes repeated calls harmless and stops a name from a dead context being used
// again.
void GlProgram::Release(bool contextAlive) {
  if (id_ && contextAlive) glDeleteProgram(id_);
  id_ = 0;
}

}  // namespace tps
