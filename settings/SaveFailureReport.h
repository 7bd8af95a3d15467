#pragma once

#include <QString>

class QWidget;

namespace vlnovec {

struct SaveFailure;

// What the player is told when the players could not be saved: where to,
// why, and that what was saved before is still there.
QString SaveFailureText(const SaveFailure& failure);

// In a warning box, for an end the player chose; the shutdown goes on once
// it is closed.
void ReportSaveFailure(QWidget* parent, const SaveFailure& failure);

// On standard error, for an end that came from outside (a signal, the
// session, the window system), when nobody may be there to click.
void PrintSaveFailure(const SaveFailure& failure);

}  // namespace vlnovec
