/*
 * Bakes one folder into another, with notes on standard output and errors on standard error. Exits
 * with 0 on success, 1 for reported or thrown errors, and 2 for a wrong argument count.
 */
#include <exception>
#include <iostream>

#include "bake/tree/tree_baker.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: brewlets-bake SOURCE_FOLDER OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    const bake::TreeReport report = bake::BakeTree(argv[1], argv[2]);
    for (const std::string& note : report.notes) {
      std::cout << note << '\n';
    }
    for (const std::string& error : report.errors) {
      std::cerr << "error: " << error << '\n';
    }
    return report.errors.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
  }
}
