#pragma once
// The bowhold executable as a function, so that main() is one line.

#include <iosfwd>
#include <string>
#include <vector>

namespace bowhold::app {

// Exit status: 0 when every console command succeeded, 1 when one failed or the data folder or
// the data files cannot be used, 2 for a bad command line.
int RunBowhold(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace bowhold::app
