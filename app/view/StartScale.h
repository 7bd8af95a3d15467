#pragma once

namespace vlnovec {

class CommandLine;

// Before QApplication exists: unless the user or the desktop already scales
// Qt, sets QT_SCALE_FACTOR to the arena's scale for the primary monitor, so
// that the arena and every dialog grow together, drawn sharp by Qt itself.
void ScaleForScreenBeforeStart(const CommandLine& line);

}  // namespace vlnovec
