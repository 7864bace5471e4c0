/*
 * Compiles a vertex and a fragment shader and links them into a program, which needs a current GL
 * context. A failure at any stage deletes what was made so far, puts GL's log in *error and
 * returns 0. On success *error is left untouched and the caller owns the program.
 */
#include "platform/render/detail/shader.h"

#include <vector>

namespace fl {
namespace {

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  if (program) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // At least one zero byte, so that an empty log still reads as a terminated string.
  std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
  if (program) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return text.data();
}

GLuint Compile(GLenum kind, const char* source, std::string* error) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    *error = InfoLog(shader, false);
    // The log belongs to the shader, so it has to be read before this.
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, std::string* error) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) return 0;
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // While attached, the shaders are just marked for deletion and go with the program, so neither a
  // good nor a failed link leaks them.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    *error = InfoLog(program, true);
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

}  // namespace fl
