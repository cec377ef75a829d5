#pragma once

/// The way-points of shelves and ingredients.
enum class IngredientPosition { StartPosition, TablePosition, ExitPosition };
