// Test programs of the engine's modules build small worlds of their own, without an
// application; they still find the engine's component classes by name.
#include "platform/app/engine_setup.h"

namespace {

[[maybe_unused]] const bool kEngineClassesKnown = (fl::RegisterEngineClasses(), true);

}  // namespace
