// Every fixed text of the dialogs shows whole in its fixed box, in the font
// the game ships with.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include "DialogFixture.h"
#include "ui/Fonts.h"
#include "ui/KeyTable.h"
#include "ui/TfrmInfo.h"
#include "ui/TfrmMenu.h"
#include "ui/TfrmStats.h"

namespace vlnovec {
namespace {

class TextFitTest : public DialogFixture {
 protected:
  // Labels, buttons, check boxes and radio buttons of a dialog.
  static void ExpectEveryTextFits(const QWidget& dialog) {
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
      if (label->text().isEmpty()) continue;
      SCOPED_TRACE(label->text().toStdString());
      const QFontMetrics metrics(label->font());
      EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width());
      EXPECT_LE(metrics.height(), label->contentsRect().height());
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
      if (button->text().isEmpty()) continue;
      SCOPED_TRACE(button->text().toStdString());
      if (qobject_cast<const QPushButton*>(button)) {
        const QFontMetrics metrics(button->font());
        // Room for the bevel and a little air on either side.
        EXPECT_LE(metrics.horizontalAdvance(button->text()) + 12, button->width());
        EXPECT_LE(metrics.height() + 6, button->height());
      } else {
        EXPECT_LE(button->sizeHint().width(), button->width());
        EXPECT_LE(button->fontMetrics().height(), button->height());
      }
    }
  }

  // What a line edit has for its text: its width less the frame and the
  // two-pixel margin Qt keeps on either side.
  static int TextRoom(const QLineEdit& field) {
    return field.width() - 2 * field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
  }
};

TEST_F(TextFitTest, TheDialogsUseLiberationSans) {
  EXPECT_EQ(QFontInfo(DialogFont(kDialogFontPx)).family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(QFontInfo(DialogFont(kDialogFontPx)).pixelSize(), 11);
}

TEST_F(TextFitTest, SetupDialog) {
  TfrmMenu menu(game, {});
  ExpectEveryTextFits(menu);

  // Every key name fits a key field, and two digits the rounds field.
  const auto* keyField = menu.findChild<QLineEdit*>(QStringLiteral("eKeyL1"));
  const QFontMetrics keyMetrics(keyField->font());
  for (int row = 1; row <= menu.Keys().Count(); ++row)
    EXPECT_LE(keyMetrics.horizontalAdvance(menu.Keys().Row(row).Name), TextRoom(*keyField))
        << menu.Keys().Row(row).Name.toStdString();
  const auto* rounds = menu.findChild<QLineEdit*>(QStringLiteral("eRounds"));
  EXPECT_LE(rounds->fontMetrics().horizontalAdvance(QStringLiteral("99")), TextRoom(*rounds));
  // The default names fit their fields.
  for (int slot = 1; slot <= 6; ++slot) {
    const auto* name = menu.findChild<QLineEdit*>(QStringLiteral("eName%1").arg(slot));
    EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), TextRoom(*name));
  }
}

TEST_F(TextFitTest, AboutBoxNeedsNoScrolling) {
  TfrmInfo info;
  ExpectEveryTextFits(info);
  info.show();
  QCoreApplication::processEvents();
  const auto fields = info.findChildren<QPlainTextEdit*>();
  ASSERT_EQ(fields.size(), 3);
  for (const QPlainTextEdit* field : fields) {
    SCOPED_TRACE(field->objectName().toStdString());
    EXPECT_FALSE(field->toPlainText().isEmpty());
    EXPECT_EQ(field->verticalScrollBar()->maximum(), 0);
  }
}

TEST_F(TextFitTest, ResultsDialogShrinksWhatWouldNotFit) {
  auto pause = TfrmStats::SetPause({});
  for (int slot = 1; slot <= 6; ++slot) {
    game.Worm(slot).Active = true;
    game.Worm(slot).Total = 500 + slot;
    game.Worm(slot).RoundScore = slot - 1;
    game.Ranking[std::size_t(slot - 1)] = {slot, 0};
  }
  game.Worm(2).Name = "Maxmilián Ferdinand";
  game.WormCount = 6;
  game.RoundNo = 8;
  game.RoundCount = 8;
  TfrmStats stats(game, nullptr);
  stats.FormActivate();
  TfrmStats::SetPause(pause);
  ExpectEveryTextFits(stats);
  auto* name = stats.findChild<QLabel*>(QStringLiteral("Name2"));
  EXPECT_EQ(name->text(), QStringLiteral("Maxmilián Ferdinand"));
  EXPECT_LT(name->font().pixelSize(), kResultRowFontPx);
  EXPECT_EQ(stats.findChild<QLabel*>(QStringLiteral("Name1"))->font().pixelSize(), kResultRowFontPx);
  EXPECT_EQ(stats.findChild<QLabel*>(QStringLiteral("Points6"))->text(), QStringLiteral("506 (+5)"));
}

}  // namespace
}  // namespace vlnovec
