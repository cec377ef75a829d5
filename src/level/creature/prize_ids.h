#pragma once

// How a contribution names the parts of a Brewlet. Each `Value` asks the mesh catalogue anew, and gives
// nothing when it has no such part. The enums are saved by number.

#include <string>

#include "engine/core/ref.h"

class Fields;
class PrizeBody;
class PrizeFeature;
struct PrizeColorList;

enum class PrizeFeatureLocation { Head, Face, Tail, Wings, Horns, Body };

enum class PrizeColorLocation { Part1, Part2, Part3, Part4 };

enum class PrizeFeatureTheme {
  Mane,
  Foxtail,
  ButterflyWings,
  LizardTail,
  ArmWings,
  DragonEars,
  MothWings,
  LongHorns,
  CrystalGrowth,
  DragonWings,
  Mohawk,
  FeatheryWings,
  DragonTail,
  MushroomCap,
  SmallAntlers,
  BigAntlers,
  BullHorns,
  RamHorns,
  FlowerHat,
  Insect_Wings,
  Glowing_Wings,
  FairyWings,
  ButterflyWings_Blue,
  ButterflyWings_sunset,
  ButterflyWings_Green,
  BlackSpikes,
};

/// A body template, by its object's name.
struct PrizeBodyId {
  void Describe(Fields& fields);
  Ref<PrizeBody> Value() const;

  std::string name;
};

/// A list of four colours, by its name.
struct PrizeColorId {
  void Describe(Fields& fields);
  const PrizeColorList* Value() const;

  std::string name;
  PrizeColorLocation location = PrizeColorLocation::Part1;
};

/// A feature template, by where it is worn and what it is.
struct PrizeFeatureId {
  void Describe(Fields& fields);
  Ref<PrizeFeature> Value() const;

  PrizeFeatureLocation location = PrizeFeatureLocation::Head;
  PrizeFeatureTheme theme = PrizeFeatureTheme::Mane;
};
