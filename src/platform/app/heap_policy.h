#pragma once
// What the game asks of the C library's heap so that resident memory follows what is in use over
// hours of play rather than the high-water mark of every frame's passing buffers (the software
// renderer's above all): large blocks come from the system and go straight back to it.
namespace fl {

// Once, before the engine starts any thread or opens the display.
void SetHeapPolicy();

}  // namespace fl
