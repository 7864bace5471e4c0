#pragma once
// A placeable thing that glows green where it fits and red where it does not, and looks itself
// again once placed.
#include "platform/core/component.h"
#include "platform/render/material.h"

namespace fl {

class MeshRenderer;

class PlacementObject : public Component {
 public:
  MeshRenderer* mesh = nullptr;
  MaterialPtr defaultMaterial;
  MaterialPtr editMaterial;

  void Start() override;
  void SetDefaultColor();
  void SetGreenColor();
  void SetRedColor();

 private:
  void ShowEdit(const Color& glow);
};

}  // namespace fl
