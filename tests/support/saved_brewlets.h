#pragma once

#include <string>
#include <vector>

/// Saves a Brewlet of these ingredients, as if it had been brewed, and gives its id.
int SaveBrewletOf(const std::vector<std::string>& ingredients);
/// Saves that many of different looks, and stores them.
void SaveAssortedBrewlets(int count);
