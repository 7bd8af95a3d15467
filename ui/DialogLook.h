#pragma once

#include <QPalette>

class QColor;
class QWidget;

namespace vlnovec {

// Every dialog of the game: its own typeface at the dialogs' size on a sky
// blue ground.
void UseDialogLook(QWidget& dialog);

// One colour of a widget's palette changed, the rest kept.
void SetColor(QWidget& widget, QPalette::ColorRole role, const QColor& color);

}  // namespace vlnovec
