/*
 * Builds the dialogs' font, sized in pixels.
 */
#include "ui/Fonts.h"

namespace vlnovec {

QFont DialogFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  // Steers the substitute if the family is not installed.
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace vlnovec
