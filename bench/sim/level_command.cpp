#include <ostream>

#include "sim.h"

namespace quarrion::sim {

// Replaced by the level builder's command.
int Level(const Args&, std::istream&, std::ostream&, std::ostream& err) {
    err << "quarrion-sim level: not available in this build\n";
    return 2;
}

}  // namespace quarrion::sim
