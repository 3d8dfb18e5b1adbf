// What the build was configured with.
#pragma once

#include <QString>

namespace quarrion {

// The maker's web page.
QString WebAddress();

// The program's version, "major.minor.patch".
QString BuildVersion();

}  // namespace quarrion
