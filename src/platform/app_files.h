// Files that lie beside the program: the sounds and the help page.
#pragma once

#include <QString>

namespace quarrion {

// The path of a file beside the executable, or, for an installed program,
// in its data folder. Beside the executable wins; when the file is in
// neither place, the path beside the executable is returned.
QString AppFilePath(const QString& fileName);

// "Level.wav", "Line.wav" and "Over.wav" all exist.
bool SoundFilesPresent();

}  // namespace quarrion
