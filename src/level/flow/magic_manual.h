#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class Label;
class Material;
class MeshRenderer;
class Texture;

/// The recipe book beside the pot: a line for each group, struck through as the groups are done.
/// Its object has an animator with the states "Arrive" and "TurnPage".
class MagicManual : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Brings the book to the table, with its first line.
  void Init();
  /// Ends the line of the level's current group and shows the next.
  void TurnPage();
  /// The wand has tapped the pot.
  void Tap(int idx);
  /// Shows how many of the current group are left once `idx` are in.
  void CountDown(int idx);

  Color pageColor;
  Ref<MeshRenderer> icon;
  std::shared_ptr<Texture> essenceNone;
  Ref<Label> howtoText;
  /// The lines of groups 0, 1 and 2.
  Ref<Label> liquid;
  Ref<Label> color;
  Ref<Label> feature;
  std::vector<Ref<Label>> taps;
  Ref<SceneObject> chargeUp;
  std::shared_ptr<Material> iMat;

 private:
  void OnFirstFrame() override;
  void WriteRecipe();

  /// A merge level is started before its first frame.
  bool isStarted = false;
};
