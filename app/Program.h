#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace ot {

// The `opentown` program: reads the command line and runs demo, play or run.
class Program {
public:
    // `args` leaves out the program name. `interactive`: the input is a terminal (play prompts).
    static int main(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                    bool interactive);
};

}  // namespace ot
