/* The least a start can cost here: an SDL2 window with a GLES 3.0 context cleared and shown twice,
 * and the sound device opened, then everything closed again. The start-up benchmark runs it beside
 * the game. `floor --offscreen` draws off-screen, as the game's --offscreen does. */
#include <AL/al.h>
#include <AL/alc.h>
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
  const int offscreen = argc > 1 && strcmp(argv[1], "--offscreen") == 0;
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (offscreen) flags |= SDL_WINDOW_HIDDEN;
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, flags);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : NULL;
  if (!context) {
    fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  for (int frame = 0; frame < 2; ++frame) {
    glClearColor(0.1f, 0.2f, 0.3f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
  }
  glFinish();
  ALCdevice* device = alcOpenDevice(NULL);
  ALCcontext* sound = device ? alcCreateContext(device, NULL) : NULL;
  if (sound) alcMakeContextCurrent(sound);
  if (sound) {
    alcMakeContextCurrent(NULL);
    alcDestroyContext(sound);
  }
  if (device) alcCloseDevice(device);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
