#pragma once

// The desktop host: its settings, and the card that it shows in place of a rewarded video.

#include <string>

#include "playtest/bot/journey.h"

/// Writes host.json, for the launches that follow.
void WriteHostSettings(const Journey& journey, const std::string& json);

bool IsVideoShown();
/// Each waits for the card to open, and returns once the game has had its answer.
void WatchVideo(Player& player, const std::string& shot = "");
void CloseVideoEarly(Player& player);
