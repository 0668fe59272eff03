// A DiceRandom that deals the faces it is given, then a fixed face.
#pragma once

#include <deque>
#include <initializer_list>

#include "play/dice_random.h"

class ScriptedRandom : public DiceRandom {
public:
  void Reseed() override { ++reseeds; }
  double Next() override {
    int face = fallbackFace;
    if (!faces.empty()) {
      face = faces.front();
      faces.pop_front();
    }
    return (face - 0.5) / 6.0;
  }
  void Deal(std::initializer_list<int> next) { faces.insert(faces.end(), next); }

  std::deque<int> faces;
  int fallbackFace = 1;
  int reseeds = 0;
};
