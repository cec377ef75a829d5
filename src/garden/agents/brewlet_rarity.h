#pragma once

/// How rare an ingredient's contribution is, and so the Brewlet that it goes into. Saved by number.
enum class BrewletRarity { Common, Rare, Epic, Mythical };
