#pragma once
// What the assembly takes from the kit as a whole.

namespace fl {

// The kit's component classes: the interface helpers and the language labels.
void RegisterKitClasses();

}  // namespace fl
