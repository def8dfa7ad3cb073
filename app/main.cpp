/*
 * Hands the arguments after argv[0], the standard streams and whether input is a terminal to
 * Program::main.
 */
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/Program.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return ot::Program::main(args, std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) != 0);
}
