/*
 * Turns a report into text and holds the budget for counts. ToTables splits the members in two:
 * plain figures come first as lines, and objects of objects follow as tables. CountsOverBudget
 * works on one such table, stage by stage, and returns an empty list when nothing is over.
 */
#include "report.h"

#include <iomanip>
#include <sstream>

#include "engine/core/text.h"

namespace {

constexpr int kMostTriangles = 100000;
constexpr int kMostDraws = 200;
constexpr int kNameWidth = 24;

// Only the first member is looked at, and an empty object counts as a plain figure.
bool IsTable(const Json& value) {
  return value.IsObject() && !value.Members().empty() && value.Members().front().value.IsObject();
}

void WriteTable(std::ostream& out, const JsonMember& table) {
  out << '\n' << std::left << std::setw(kNameWidth) << table.name << std::right;
  // The first row names the columns for the whole table, so the rows are expected to hold the same
  // members in the same order.
  for (const JsonMember& column : table.value.Members().front().value.Members()) {
    out << ' ' << column.name;
  }
  for (const JsonMember& row : table.value.Members()) {
    out << "\n  " << std::left << std::setw(kNameWidth - 2) << row.name << std::right;
    for (const JsonMember& cell : row.value.Members()) {
      out << ' ' << std::setw(static_cast<int>(cell.name.size())) << cell.value.Dump();
    }
  }
  out << '\n';
}

}  // namespace

std::string ToTables(const Json& report) {
  std::ostringstream figures;
  std::ostringstream tables;
  for (const JsonMember& member : report.Members()) {
    if (IsTable(member.value)) {
      WriteTable(tables, member);
    } else {
      figures << std::left << std::setw(kNameWidth + 1) << member.name << member.value.Dump() << '\n';
    }
  }
  return figures.str() + tables.str();
}

std::vector<std::string> CountsOverBudget(const Json& stages) {
  std::vector<std::string> excesses;
  for (const JsonMember& stage : stages.Members()) {
    const int triangles = stage.value["triangles"].AsInt();
    const int draws = stage.value["draws"].AsInt();
    // Exactly 100,000 triangles in 200 draws still pass.
    if (triangles > kMostTriangles || draws > kMostDraws) {
      excesses.push_back(
          Format("{0} is over budget: {1} triangles in {2} draws", stage.name, triangles, draws));
    }
  }
  return excesses;
}
