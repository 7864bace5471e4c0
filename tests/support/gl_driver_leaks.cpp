/*
 * Names the graphics libraries whose leaks LeakSanitizer should ignore, and keeps those libraries
 * mapped so that the names can still be matched when it reports at exit.
 */
#include "support/gl_driver_leaks.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>
#include <vector>

extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libLLVM\nleak:libEGL_mesa\nleak:libgallium\nleak:libglapi\n";
}

namespace fl::test {

// Only libraries already loaded are found, so call this after the GL driver has come up.
void PinGlDriver() {
  std::vector<std::string> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        const char* name = info->dlpi_name;
        if (name &&
            (std::strstr(name, "_dri.so") || std::strstr(name, "libEGL_mesa") || std::strstr(name, "libgallium"))) {
          static_cast<std::vector<std::string>*>(out)->push_back(name);
        }
        return 0;
      },
      &drivers);
  // RTLD_NOLOAD loads nothing new, and RTLD_NODELETE makes the library outlast later dlclose
  // calls. This runs after the walk, keeping dlopen out of the callback.
  for (const std::string& path : drivers) dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace fl::test
