#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"

/// The figures as tables, for reading.
std::string ToTables(const Json& report);

/// A line for each of these stages that drew more triangles, or made more draws, than a frame may.
std::vector<std::string> CountsOverBudget(const Json& stages);
