#pragma once
#include <string>
#include <string_view>

#include "platform/render/Gl.h"

namespace tps {

/// A linked shader program. Shader bodies are written once, in the common part of GLSL 3.30 core and
/// GLSL ES 3.00; the version line (and ES precisions) are put in front when compiling.
class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  /// Compiles and links; false with the compiler's words in `error`. `defines` ("#define SHADOWS\n")
  /// go after the version line, for variants of one body.
  bool Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
             std::string& error, std::string_view defines = {});
  /// Deletes the program (when `contextAlive`) and forgets it.
  void Release(bool contextAlive);
  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
  GLuint id() const { return id_; }

  /// The version line and precisions for the current context: "#version 330 core" or "#version 300 es".
  static std::string Prefix();
  /// Shaders are compiled as GLSL ES 3.00 even on a desktop context (to check they stay within it).
  static void SetUseEs(bool es);
  static bool UsesEs();

 private:
  GLuint id_ = 0;
};

}  // namespace tps
