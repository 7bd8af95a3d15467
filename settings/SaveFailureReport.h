#pragma once

class QWidget;

namespace vlnovec {

struct SaveFailure;

// Tells the player, in a warning box, that the players were not saved,
// where to, and why. Shutdown goes on after the box is closed.
void ReportSaveFailure(QWidget* parent, const SaveFailure& failure);

}  // namespace vlnovec
