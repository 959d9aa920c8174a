// The galactic news singleton.

#include "empire/GalacticNews.h"

std::unique_ptr<TGalactic_News> Galactic_News;
