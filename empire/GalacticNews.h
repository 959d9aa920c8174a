#pragma once

#include <memory>

// The game-wide news log that every player sees; saved with the game.
class TGalactic_News {};

extern std::unique_ptr<TGalactic_News> Galactic_News;
