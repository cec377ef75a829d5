#pragma once

/// The sound cues of the game. Each has one source under the AudioManager.
enum class AudioType {
  bgm,
  click_btn,
  mix_pour,
  mix_mixing,
  mix_get,
  mix_in,
  mix_grind,
  mix_cut,
  mix_crush,
  mix_magic,
  mix_buy,
  mix_success,
  get_gems,
  explore_pick,
  explore_place,
  explore_clean,
  explore_complete,
  explore_speed,
  explore_fix,
  new_ingredient,
};
