#pragma once
#include <string>

#include "platform/render/detail/gl.h"

namespace fl {

// Compiles and links a program; 0 and the reason in error when it fails.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, std::string* error);

}  // namespace fl
