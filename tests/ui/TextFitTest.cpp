// In every language the game speaks, every text of the dialogs and message
// boxes shows whole in its box, in the font the game ships with; no text runs
// into another control; and nothing shows in another language, neither a
// Czech text left untranslated nor one of Qt's English buttons.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <cerrno>

#include "DialogFixture.h"
#include "app/window/TfrmMain.h"
#include "media/SoundTestSetup.h"
#include "media/TGameSounds.h"
#include "net/NetControl.h"
#include "net/NetDialog.h"
#include "settings/PlayerSettings.h"
#include "settings/SaveFailureReport.h"
#include "settings/SaveReason.h"
#include "support/TranslationFiles.h"
#include "ui/Fonts.h"
#include "ui/KeyTable.h"
#include "ui/RadioGroup.h"
#include "ui/TfrmInfo.h"
#include "ui/TfrmMenu.h"
#include "StatsReveal.h"
#include "ui/TfrmStats.h"
#include "ui/Translations.h"

namespace vlnovec {
namespace {

class TextFitTest : public DialogFixture, public ::testing::WithParamInterface<QString> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(translations_.Use(Language()));
    for (const QString& file : testing::TranslationFiles()) {
      if (testing::LanguageOfFile(file) != Language()) continue;
      for (const testing::TranslatedMessage& m : testing::ReadTranslationFile(file))
        if (m.Translation != m.Source) czechLeftOut_.push_back({testing::ShownAs(m.Source), m.Source});
    }
  }
  void TearDown() override { translations_.Use(QString::fromLatin1(kSourceLanguage)); }

  QString Language() const { return GetParam(); }

  // Labels, buttons, check boxes and radio buttons of a dialog.
  static void ExpectEveryTextFits(const QWidget& dialog) {
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
      if (label->text().isEmpty()) continue;
      SCOPED_TRACE(label->text().toStdString());
      if (label->wordWrap()) {  // as many lines as it needs, all of them shown
        EXPECT_LE(label->heightForWidth(label->width()), label->height());
        continue;
      }
      const QFontMetrics metrics(label->font());
      EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width());
      EXPECT_LE(metrics.height(), label->contentsRect().height());
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
      if (button->text().isEmpty()) continue;
      SCOPED_TRACE(button->text().toStdString());
      if (InALayout(*button)) {  // sized by the style, which knows its bevel
        if (button->isVisibleTo(&dialog)) {
          EXPECT_LE(button->sizeHint().width(), button->width());
        }
      } else if (qobject_cast<const QPushButton*>(button)) {
        const QFontMetrics metrics(button->font());
        // Room for the bevel and a little air on either side.
        EXPECT_LE(metrics.horizontalAdvance(button->text()) + 12, button->width());
        EXPECT_LE(metrics.height() + 6, button->height());
      } else if (qobject_cast<const QRadioButton*>(button)) {
        // What is left beside the dot.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), room.width());
        EXPECT_LE(button->fontMetrics().height(), button->height());
      } else {
        EXPECT_LE(button->sizeHint().width(), button->width());
        EXPECT_LE(button->fontMetrics().height(), button->height());
      }
    }
  }

  static bool InALayout(const QWidget& widget) {
    const QWidget* holder = widget.parentWidget();
    return holder && holder->layout() && holder->layout()->indexOf(&widget) >= 0;
  }

  // What a control takes up: a label only its text, where its alignment puts
  // it (the setup dialog's two lines on the right share a pixel row); any
  // other control all of its box.
  static QRect Taken(const QWidget& widget) {
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (!label || label->text().isEmpty() || label->wordWrap()) return widget.geometry();
    const QFontMetrics metrics(label->font());
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                               {metrics.horizontalAdvance(label->text()), metrics.height()},
                               label->contentsRect().translated(label->pos()));
  }

  // No two shown controls of a dialog or of one of its panels overlap, and
  // each stays inside what holds it.
  static void ExpectNothingOverlaps(const QWidget& holder) {
    std::vector<const QWidget*> shown;
    for (const QWidget* child : holder.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!child->isHidden() && !child->isWindow()) shown.push_back(child);
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const QString name = shown[i]->objectName() + u' ' + shown[i]->metaObject()->className();
      EXPECT_TRUE(holder.rect().contains(Taken(*shown[i])))
          << name.toStdString() << " sticks out of " << holder.objectName().toStdString();
      for (std::size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(Taken(*shown[i]).intersects(Taken(*shown[j])))
            << name.toStdString() << " runs into " << shown[j]->objectName().toStdString() << " "
            << shown[j]->metaObject()->className();
      const bool panel = shown[i]->metaObject() == &QFrame::staticMetaObject;
      if (panel || qobject_cast<const RadioGroup*>(shown[i])) ExpectNothingOverlaps(*shown[i]);
    }
  }

  // A Czech text that should have been translated, shown as it is: its
  // translation was never asked for under the right name.
  void ExpectOneLanguage(const QString& shown) const {
    if (shown.isEmpty()) return;
    for (const auto& [pattern, source] : czechLeftOut_)
      EXPECT_FALSE(pattern.match(shown).hasMatch())
          << "\"" << shown.toStdString() << "\" is Czech in " << Language().toStdString();
  }

  void ExpectOneLanguageIn(const QWidget& dialog) const {
    ExpectOneLanguage(dialog.windowTitle());
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
      ExpectOneLanguage(widget->toolTip());
      if (const auto* label = qobject_cast<const QLabel*>(widget)) ExpectOneLanguage(label->text());
      if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        ExpectOneLanguage(button->text());
      if (const auto* field = qobject_cast<const QLineEdit*>(widget)) ExpectOneLanguage(field->text());
      if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget))
        ExpectOneLanguage(text->toPlainText());
    }
  }

  // The title shows whole in a title bar as wide as the window, beside the
  // caption buttons; measured in the font Qt draws its own title bars with
  // (on Wayland): the application's, bold. A window manager's may differ,
  // so there is some room to spare.
  static void ExpectTitleFits(const QWidget& window) {
    constexpr int kCaptionButtonsPx = 84;
    QFont font = QApplication::font();
    font.setBold(true);
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(window.windowTitle()),
              window.width() - kCaptionButtonsPx)
        << "the title \"" << window.windowTitle().toStdString() << "\" is cut";
  }

  // A hint in an empty field shows whole.
  static void ExpectHintsFit(const QWidget& dialog) {
    for (const QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
      if (field->placeholderText().isEmpty()) continue;
      EXPECT_LE(field->fontMetrics().horizontalAdvance(field->placeholderText()), TextRoom(*field))
          << "the hint \"" << field->placeholderText().toStdString() << "\" is cut";
    }
  }

  // Every check on a dialog as it stands.
  void ExpectWellSet(const QWidget& dialog) const {
    ExpectEveryTextFits(dialog);
    ExpectHintsFit(dialog);
    ExpectTitleFits(dialog);
    ExpectNothingOverlaps(dialog);
    ExpectOneLanguageIn(dialog);
  }

  // What a line edit has for its text: its width less the frame and the
  // two-pixel margin Qt keeps on either side.
  static int TextRoom(const QLineEdit& field) {
    return field.width() - 2 * field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
  }

 private:
  Translations translations_;
  std::vector<std::pair<QRegularExpression, QString>> czechLeftOut_;
};

TEST_P(TextFitTest, SetupDialog) {
  TfrmMenu menu(game, {});
  menu.show();  // lays out the type groups
  QCoreApplication::processEvents();
  ExpectWellSet(menu);
  // A host's status: its line, then the longest of what the router gave.
  const auto netPlay = [](const char* text) { return QCoreApplication::translate("vlnovec::NetPlay", text); };
  for (const QString& router :
       {netPlay("Přátelé z internetu: %1:%2").arg(QStringLiteral("255.255.255.255")).arg(65535),
        netPlay("Router port neotevřel"), netPlay("Ptám se routeru…"), netPlay("Jen místní síť")}) {
    SCOPED_TRACE(router.toStdString());
    menu.ShowNetStatus(netPlay("Hostitel, port %1, hosté: %2").arg(65535).arg(5) + u'\n' + router);
    ExpectWellSet(menu);
  }
  menu.ShowNetStatus({});

  // Every key name fits a key field, and two digits the rounds field.
  const auto* keyField = menu.findChild<QLineEdit*>(QStringLiteral("eKeyL1"));
  const QFontMetrics keyMetrics(keyField->font());
  for (int row = 1; row <= menu.Keys().Count(); ++row) {
    const QString& name = menu.Keys().Row(row).Name;
    EXPECT_LE(keyMetrics.horizontalAdvance(name), TextRoom(*keyField)) << name.toStdString();
    ExpectOneLanguage(name);
  }
  // What a slot played from another computer shows for its keys.
  EXPECT_LE(keyMetrics.horizontalAdvance(TfrmMenu::tr("SÍŤ")), TextRoom(*keyField));
  // And the machine it plays on with that machine's round trip, at most four digits.
  for (const QString& shown :
       {QCoreApplication::translate("vlnovec::NetPlay", "Hostitel"),
        QCoreApplication::translate("vlnovec::NetPlay", "Host %1").arg(5), TfrmMenu::tr("%1 ms").arg(9999)}) {
    EXPECT_LE(keyMetrics.horizontalAdvance(shown), TextRoom(*keyField)) << shown.toStdString();
    ExpectOneLanguage(shown);
  }
  const auto* rounds = menu.findChild<QLineEdit*>(QStringLiteral("eRounds"));
  EXPECT_LE(rounds->fontMetrics().horizontalAdvance(QStringLiteral("99")), TextRoom(*rounds));
  // The default names fit their fields.
  for (int slot = 1; slot <= 6; ++slot) {
    const auto* name = menu.findChild<QLineEdit*>(QStringLiteral("eName%1").arg(slot));
    EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), TextRoom(*name));
  }
}

TEST_P(TextFitTest, NetworkDialog) {
  // Local, and hosting with its line about the game and the longest problem
  // a player may be told there.
  class Control final : public net::NetControl {
   public:
    Mode CurrentMode() const override { return mode; }
    QString Status() const override { return status; }
    bool StartHosting(std::uint16_t, const QString&, bool, QString*) override { return true; }
    void StartJoining(const net::Endpoint&, const QString&) override {}
    void StopNetwork() override {}
    Mode mode = Mode::Local;
    QString status;
  } control;
  for (const bool hosting : {false, true}) {
    SCOPED_TRACE(hosting);
    if (hosting) {
      control.mode = net::NetControl::Mode::Hosting;
      control.status = QCoreApplication::translate("vlnovec::NetPlay", "Hostitel, port %1, hosté: %2")
                           .arg(65535)
                           .arg(5) +
                       u'\n' +
                       QCoreApplication::translate("vlnovec::NetPlay",
                                                   "Router port neotevřel: sám je za další sítí (adresa %1), z "
                                                   "internetu se nikdo nepřipojí.")
                           .arg(QStringLiteral("255.255.255.255"));
    }
    net::NetDialog dialog(control, nullptr, nullptr);
    dialog.show();
    QCoreApplication::processEvents();
    ExpectWellSet(dialog);
  }
}

TEST_P(TextFitTest, AboutBoxNeedsNoScrolling) {
  TfrmInfo info;
  info.show();
  QCoreApplication::processEvents();
  ExpectWellSet(info);
  const auto fields = info.findChildren<QPlainTextEdit*>();
  ASSERT_EQ(fields.size(), 3);
  for (const QPlainTextEdit* field : fields) {
    SCOPED_TRACE(field->objectName().toStdString());
    EXPECT_FALSE(field->toPlainText().isEmpty());
    EXPECT_EQ(field->verticalScrollBar()->maximum(), 0);
  }
}

TEST_P(TextFitTest, ResultsDialogShrinksWhatWouldNotFit) {
  auto pause = TfrmStats::SetPause({});
  for (int slot = 1; slot <= 6; ++slot) {
    game.SetActive(slot, true);
    testing::EditState(game, [&](TGameState& s) {
      testing::SlotWorm(s, slot).Total = 500 + slot;
      testing::SlotWorm(s, slot).RoundScore = slot - 1;
      s.Ranking[std::size_t(slot - 1)] = {slot, 0};
    });
  }
  game.SetName(2, "Maxmilián Ferdinand");
  testing::EditState(game, [&](TGameState& s) { s.WormCount = 6; });
  for (const int round : {7, 8}) {  // with "Pokračovat", and with "KONEC HRY" in its place
    SCOPED_TRACE(round);
    testing::EditState(game, [&](TGameState& s) { s.RoundNo = round; });
    game.SetRoundCount(8);
    TfrmStats stats(StandingsOf(game.State()), nullptr);
    stats.show();
    stats.FormActivate();
    RevealAll(stats);
    ExpectWellSet(stats);
    auto* name = stats.findChild<QLabel*>(QStringLiteral("Name2"));
    EXPECT_EQ(name->text(), QStringLiteral("Maxmilián Ferdinand"));
    EXPECT_LT(name->font().pixelSize(), kResultRowFontPx);
    EXPECT_EQ(stats.findChild<QLabel*>(QStringLiteral("Name1"))->font().pixelSize(),
              kResultRowFontPx);
    EXPECT_EQ(stats.findChild<QLabel*>(QStringLiteral("Points6"))->text(),
              QStringLiteral("506 (+5)"));
  }
  TfrmStats::SetPause(pause);
}

// The caption with the largest numbers a match can have, before and after
// its last round.
TEST_P(TextFitTest, TheResultsCaptionFitsInEveryRound) {
  auto pause = TfrmStats::SetPause({});
  game.SetRoundCount(99);
  for (const int round : {98, 99}) {
    SCOPED_TRACE(round);
    testing::EditState(game, [&](TGameState& s) { s.RoundNo = round; });
    TfrmStats stats(StandingsOf(game.State()), nullptr);
    stats.show();
    ExpectTitleFits(stats);
    ExpectOneLanguage(stats.windowTitle());
  }
  TfrmStats::SetPause(pause);
}

TEST_P(TextFitTest, MessageBoxes) {
  // Every box the game shows, as it asks for them: the Esc question, the
  // dialogs' questions and warnings, the key table's, a failed save's, and
  // those of sounds that cannot be unpacked or played.
  {
    TfrmMain window;
    window.FormKeyPress(27);
  }
  {
    TfrmMenu menu(game, {});
    for (int slot = 1; slot <= 6; ++slot) game.SetActive(slot, false);
    menu.findChild<QPushButton*>(QStringLiteral("bOK"))->click();  // no player
    game.SetActive(1, true);
    menu.findChild<QPushButton*>(QStringLiteral("bOK"))->click();  // one player
  }
  auto pause = TfrmStats::SetPause({});
  testing::EditState(game, [&](TGameState& s) { s.WormCount = 1; });
  for (const int round : {7, 8}) {
    testing::EditState(game, [&](TGameState& s) { s.RoundNo = round; });
    game.SetRoundCount(8);
    TfrmStats stats(StandingsOf(game.State()), nullptr);
    stats.FormActivate();
    RevealAll(stats);
    stats.findChild<QPushButton*>(QStringLiteral("bCancel"))->click();
  }
  TfrmStats::SetPause(pause);
  KeyTable keys;
  keys.AddGameKeys();
  keys.AddKey(QStringLiteral("X"), 1);
  ReportSaveFailure(nullptr, {QStringLiteral("/home/hráč/.config/Tav/Vlnovec.conf"),
                              SaveFailureReason(ENOSPC)});
  {
    testing::SoundTestSetup broken("dummy");
    TGameSounds(nullptr, {.MusicResource = "RCDATA_NONE", .SoundResource = "RCDATA_NONE"})
        .Prepare();
  }
  {
    testing::SoundTestSetup noDevice("no_such_driver");
    TGameSounds(nullptr).Prepare();
  }
  {
    testing::SoundTestSetup noSoundFont("dummy");
    TGameSounds(nullptr, {.SoundFont = "/nowhere/none.sf2"}).Prepare();
  }
  ASSERT_EQ(messages.size(), 10u);

  for (const MessageRequest& request : messages) {
    SCOPED_TRACE(request.Text.toStdString());
    QMessageBox box(request.Icon, request.Caption, request.Text, request.Buttons);
    box.show();
    QCoreApplication::processEvents();
    ExpectOneLanguageIn(box);
    const auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(text, nullptr);
    EXPECT_GE(text->height(), text->heightForWidth(text->width()));
    EXPECT_TRUE(box.rect().contains(text->geometry()));
    for (const QAbstractButton* button : box.findChild<QDialogButtonBox*>()->buttons()) {
      EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
      // Qt's own English, unless the game speaks English.
      if (Language() != QLatin1String("en")) {
        for (const char* english : {"&Yes", "&No"}) EXPECT_NE(button->text(), QLatin1String(english));
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFitTest, ::testing::ValuesIn(GameLanguages()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                           return info.param.toStdString();
                         });

TEST(TextFit, TheDialogsUseLiberationSans) {
  testing::EnsureQApplication();
  EXPECT_EQ(QFontInfo(DialogFont(kDialogFontPx)).family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(QFontInfo(DialogFont(kDialogFontPx)).pixelSize(), 11);
}

}  // namespace
}  // namespace vlnovec
