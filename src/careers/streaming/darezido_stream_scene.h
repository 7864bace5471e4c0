#pragma once
// The streaming platform's category tiles and its stream screen, built into the channel's window.
#include "kit/builder.h"

namespace fl {

class AudioSource;
class DarEzidoStreamingProcess;

namespace careers {

// The tiles of every stream category on the categories page.
void BuildCategoryTiles(Ui page);

// The stream screen over the whole window, hidden until a stream starts; its music plays from
// `speakers` unless the music service's `player` is playing.
DarEzidoStreamingProcess& BuildStreamScreen(Ui view, SceneObject& speakers, AudioSource* player);

}  // namespace careers
}  // namespace fl
