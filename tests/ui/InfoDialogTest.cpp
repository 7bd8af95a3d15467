// The about box: its captions and texts, and the ways it closes.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "DialogFixture.h"
#include "ui/TfrmInfo.h"

namespace vlnovec {
namespace {

using InfoTest = DialogFixture;

TEST_F(InfoTest, ShowsItsLabelsAndReadOnlyTexts) {
  TfrmInfo info;
  EXPECT_EQ(info.windowTitle(), QStringLiteral("Informace o hře Vlnovec"));
  EXPECT_EQ(info.size(), QSize(391, 374));
  EXPECT_EQ(info.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Informace:"));
  EXPECT_EQ(info.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Autor:"));
  EXPECT_EQ(info.findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("Poděkování:"));
  // The fields are found by type, not by name, so a text field added to the box later has to be
  // read-only and frameless too.
  for (const QPlainTextEdit* field : info.findChildren<QPlainTextEdit*>()) {
    EXPECT_TRUE(field->isReadOnly());
    EXPECT_EQ(field->frameShape(), QFrame::NoFrame);
  }
  auto* close = info.findChild<QPushButton*>(QStringLiteral("bClose"));
  EXPECT_EQ(close->text(), QStringLiteral("Zavřít okno a přestat větrat"));
  EXPECT_TRUE(close->isDefault());
}

TEST_F(InfoTest, ClosesByItsButtonByEnterByEscOrByTheCloseBox) {
  TfrmInfo info;
  // exec() blocks until the box closes, so the key press has to be queued beforehand. The zero
  // timer fires once exec() runs its event loop; pressed before exec(), the key would come too
  // early and nothing would end the loop.
  QTimer::singleShot(0, &info, [&] { QTest::keyClick(&info, Qt::Key_Return); });
  EXPECT_EQ(info.exec(), 1);

  // The same box is opened again after each way of closing, so closing must leave it reusable. For
  // Esc and the close box the test checks that it is gone, not which result it gave.
  QTimer::singleShot(0, &info, [&] { QTest::keyClick(&info, Qt::Key_Escape); });
  info.exec();
  EXPECT_FALSE(info.isVisible());

  QTimer::singleShot(0, &info, [&] { info.close(); });
  info.exec();
  EXPECT_FALSE(info.isVisible());

  QTimer::singleShot(0, &info, [&] {
    QTest::mouseClick(info.findChild<QPushButton*>(QStringLiteral("bClose")), Qt::LeftButton);
  });
  EXPECT_EQ(info.exec(), 1);
}

}  // namespace
}  // namespace vlnovec
