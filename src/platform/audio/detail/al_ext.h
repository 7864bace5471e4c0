#pragma once
// The OpenAL extensions the engine asks for: OpenAL Soft's header where it is installed; in the
// page, whose OpenAL has no extension header, the few names the engine uses, with the values of
// that header. Whether an extension is there is still asked at run time.
#include "platform/libs/detail/openal.h"

#if !__has_include(<AL/alext.h>)
#define ALC_FORMAT_CHANNELS_SOFT 0x1990
#define ALC_FORMAT_TYPE_SOFT 0x1991
#define ALC_FLOAT_SOFT 0x1406
#define ALC_STEREO_SOFT 0x1501
#define AL_SOURCE_RADIUS 0x1031
#define AL_GAIN_LIMIT_SOFT 0x200E
typedef ALCdevice* (*LPALCLOOPBACKOPENDEVICESOFT)(const ALCchar*);
typedef void (*LPALCRENDERSAMPLESSOFT)(ALCdevice*, ALCvoid*, ALCsizei);
#endif
