#pragma once

#include "shell/screens/ingredient_offer.h"

/// An entry of a list that sells one ingredient.
class PurchasableIngredientElement : public Component {
 public:
  void Describe(Fields& fields) override {
    Component::Describe(fields);
    offer.Describe(fields);
  }

  void Setup(const std::string& n, Action onClick) {
    Owner()->SetActive(true);
    offer.Setup(n, std::move(onClick));
  }

 private:
  IngredientOffer offer;
};
