#pragma once
// The one place that includes the OpenGL ES 3.0 header, for the renderer's own files.
#include <GLES3/gl3.h>

#include <type_traits>

#include "platform/render/gpu_name.h"

namespace fl {

// Public headers carry GL names as uint32_t; they must be the very type GL writes through.
static_assert(std::is_same_v<GLuint, uint32_t>);

}  // namespace fl
