/*
 * Registers Phone with no fields or operations, as a pure marker.
 */
#include "phone/phone.h"

#include "platform/core/reflection.h"

using fl::Phone;

FL_REGISTER(Phone) {}
