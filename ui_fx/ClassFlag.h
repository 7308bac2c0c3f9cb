#pragma once

#include <string_view>

// Reads a class-wide bool of a component type by its reflected name: how the motions here learn
// of screens owned by folders built on top of this one (the mission's gift panels, the house
// interstitial) without depending on them. False when no such type or field is known.
bool class_flag(std::string_view type, std::string_view field);
