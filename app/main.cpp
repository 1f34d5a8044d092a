/*
 * Hands the arguments after argv[0] and the standard streams to RunBowhold.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"

int main(int argc, char** argv) {
    return bowhold::app::RunBowhold(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout, std::cerr);
}
