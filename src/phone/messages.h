#pragma once
// The phone's messages: five written in advance, hidden until the game delivers them. A
// delivered message shows in bold until it is read, lights the new-message icon, raises an alert
// and plays a sound. Each message's state is kept under its own object name.
#include <string>
#include <vector>

#include "kit/services/mail.h"
#include "platform/core/world.h"

namespace fl {

class AudioClip;

class Messages : public Component, public Manager<Messages>, public Mail {
 public:
  using Manager<Messages>::Instance;

  std::vector<SceneObject*> messageBoxes;  // each named by its id, "0" to "4"
  SceneObject* NewMessageIcon = nullptr;
  AudioClip* NewMsgClip = nullptr;
  SceneObject* FirstMessageTip = nullptr;

  void OnEnable() override;

  void SetNewMessage(std::string _msg) override;
  void CheckNewMessages();
  void ReadedFirstMessage();

 private:
  SceneObject* BoxOf(const std::string& id) const;
};

}  // namespace fl
