#include "platform/libs/shared_library.h"

#include <dlfcn.h>

namespace fl {

SharedLibrary::SharedLibrary(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    // Symbols stay private to this handle: the game reaches them only through its own tables.
    handle_ = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_) return;
    const char* why = ::dlerror();
    problem_ = why ? why : name + " cannot be opened";
  }
}

void* SharedLibrary::Symbol(const char* name) {
  if (!handle_) return nullptr;
  void* address = ::dlsym(handle_, name);
  if (!address) problem_ = std::string("the library has no ") + name;
  return address;
}

}  // namespace fl
