#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <ostream>
#include <vector>

namespace vlnovec::testing {

// What a peer, the settings file or a player may send as a name, a version
// or a reason, each of which a widget that guesses rich text would take as
// markup: shown literally they are harmless.
struct HostileText {
  const char* What;
  QString Text;
};

inline void PrintTo(const HostileText& text, std::ostream* os) { *os << text.What; }

// Everything that markup of these texts would paint (the font, the image)
// has this colour, which no dialog of ours uses: a picture without it shows
// none of the markup.
inline const QColor kMarkupMarker(0x00, 0xff, 0x01);

// An image file of the marker colour, for the texts that would load one.
inline QString WriteMarkerImage(const QString& folder) {
  QImage image(120, 40, QImage::Format_RGB32);
  image.fill(kMarkupMarker);
  const QString path = folder + QStringLiteral("/m.png");
  image.save(path);
  return path;
}

inline std::vector<HostileText> HostileTexts(const QString& markerImage) {
  return {
      {"an image", QStringLiteral("<img src=\"file:%1\">").arg(markerImage)},
      {"a link", QStringLiteral("<a href=\"http://127.0.0.1/\">klikni</a>")},
      {"a font", QStringLiteral("<font size=7 color=#00ff01>OBR</font>")},
      {"strike-through", QStringLiteral("<s>Škrtnutý</s>")},
      {"a table", QStringLiteral("<table bgcolor=#00ff01><tr><td>a</td><td>b</td></tr></table>")},
      {"entities", QStringLiteral("Tom &amp; Jerry &lt;3")},
      {"very long", QStringLiteral("<b style=\"color:#00ff01\">") + QString(300, u'W') + QStringLiteral("</b>")},
  };
}

// Whether a label shows the text as it is: as plain text, and either whole or
// its beginning followed by an ellipsis where the box is too narrow.
inline ::testing::AssertionResult ShowsLiterally(const QLabel& label, const QString& text) {
  if (label.textFormat() != Qt::PlainText)
    return ::testing::AssertionFailure() << label.objectName().toStdString() << " guesses the format";
  const QString shown = label.text();
  if (shown == text || (shown.endsWith(u'…') && text.startsWith(shown.chopped(1)))) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << label.objectName().toStdString() << " shows \""
                                       << shown.toStdString() << "\"";
}

// How many pixels of the widget, as it paints itself, have the marker colour.
inline int MarkerPixels(QWidget& widget) {
  const QImage picture = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (QColor(picture.pixel(x, y)) == kMarkupMarker) ++n;
  return n;
}

}  // namespace vlnovec::testing
