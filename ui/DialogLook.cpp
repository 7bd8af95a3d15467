/*
 * Gives a dialog its font and lets Qt fill its ground from the palette's Window role, which
 * SetColor sets through a copy of the palette.
 */
#include "ui/DialogLook.h"

#include <QWidget>

#include "ui/Fonts.h"
#include "ui/Palette.h"

namespace vlnovec {

void UseDialogLook(QWidget& dialog) {
  dialog.setFont(DialogFont(kDialogFontPx));
  SetColor(dialog, QPalette::Window, kSkyBlue);
  dialog.setAutoFillBackground(true);
}

void SetColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget.palette();
  palette.setColor(role, color);
  widget.setPalette(palette);
}

}  // namespace vlnovec
