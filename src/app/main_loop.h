#pragma once

class Game;

/// Steps the game by the real clock, no faster than the target frame rate, until a quit is asked for.
void RunMainLoop(Game& game);
