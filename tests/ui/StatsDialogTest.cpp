// The results dialog: the caption, the rows revealed one by one in ranking
// order, and the two ways on.
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include "DialogFixture.h"
#include "ui/Palette.h"
#include "StatsReveal.h"
#include "ui/TfrmStats.h"

namespace vlnovec {
namespace {

// Takes the results dialog through its reveal with the waits between rows replaced by a recorder,
// so nothing is really waited for. A test sets up a match, builds the dialog from the game's
// standings, shows it and calls RevealAll before it looks at rows and buttons. The pause function
// belongs to TfrmStats as a whole, not to one dialog, so the fixture installs its own and the
// destructor puts the former one back, also after a test that set another. What a test puts into
// answer decides how the questions collected in messages are answered.
class StatsTest : public DialogFixture {
 protected:
  StatsTest() {
    previousPause_ = TfrmStats::SetPause([this](int ms) { return OnPause(ms); });
    // Round 3 of 8 is the middle of a match, so both ways on are offered unless a test changes
    // that.
    testing::EditState(game, [&](TGameState& s) { s.RoundNo = 3; });
    game.SetRoundCount(8);
  }
  ~StatsTest() override { TfrmStats::SetPause(previousPause_); }

  // Makes exactly the given slots Active, with totals and round points, and
  // ranks all six slots in the given order.
  void SetUpMatch(const std::vector<int>& active, const std::vector<int>& ranking) {
    testing::EditState(game, [&](TGameState& s) {
      for (int slot = 1; slot <= 6; ++slot) {
        TWorm& worm = testing::SlotWorm(s, slot);
        worm.Active = false;
        // Each slot gets its own numbers, so a mixed-up row shows: slot 2 has the total 20 and 1
        // point, which the dialog writes as "20 (+1)".
        worm.Total = 10 * slot;
        worm.RoundScore = slot - 1;
      }
      for (int slot : active) testing::SlotWorm(s, slot).Active = true;
      // Counts the active slots only, while the ranking below holds all six; the dialog has to
      // pass over the others.
      s.WormCount = int(active.size());
      int i = 0;
      // The order is taken as given, even against the totals: with {1, 2, ...} slot 1 and its 10
      // points rank before slot 2 and its 20.
      for (int slot : ranking) s.Ranking[std::size_t(i++)] = {slot, testing::SlotWorm(s, slot).Total};
    });
  }

  static QStringList RowTexts(const TfrmStats& stats, int row) {
    QStringList texts;
    for (const char* kind : {"Rank", "Name", "Points"}) {
      const auto* box = stats.findChild<QLabel*>(QLatin1String(kind) + QString::number(row));
      texts << (box ? box->text() : QStringLiteral("<none>"));
    }
    return texts;
  }
  // Counts Name1, Name2 and so on up to the first one missing. A row's labels are made only when
  // it is revealed, so this is the number of rows revealed so far.
  static int RowCount(const TfrmStats& stats) {
    int rows = 0;
    while (stats.findChild<QLabel*>(QStringLiteral("Name%1").arg(rows + 1))) ++rows;
    return rows;
  }
  static QPushButton* Button(const TfrmStats& stats, const char* name) {
    return stats.findChild<QPushButton*>(QLatin1String(name));
  }

  // Records the pause the dialog asks for and has it take no time.
  int OnPause(int ms) {
    pauses.push_back(ms);
    if (watched_)
      rowsAtPause.push_back({RowCount(*watched_), Button(*watched_, "bCancel")->isVisible()});
    return 0;
  }
  // Call it before the reveal, or the first pauses go unrecorded. Only the address is kept, so the
  // dialog must live through all its pauses.
  void Watch(const TfrmStats& stats) { watched_ = &stats; }

  std::vector<int> pauses;
  std::vector<std::pair<int, bool>> rowsAtPause;  // rows shown, any button shown

 private:
  TfrmStats::Pause previousPause_;
  const TfrmStats* watched_ = nullptr;
};

struct ResultsCase {
  std::vector<int> active;
  std::vector<int> ranking;
  // 155 for two rows, 185 for three and 275 for six: 30 for each row and 95 besides.
  int clientHeight;
  std::vector<QStringList> rows;
};

// Found by GoogleTest when it prints the parameter; without it the struct would appear as raw
// bytes.
void PrintTo(const ResultsCase& c, std::ostream* os) { *os << c.active.size() << " worms"; }

class ResultsRowsTest : public StatsTest, public ::testing::WithParamInterface<ResultsCase> {};

TEST_P(ResultsRowsTest, ShowsTheActiveSlotsInRankingOrder) {
  const ResultsCase& c = GetParam();
  SetUpMatch(c.active, c.ranking);

  TfrmStats stats(StandingsOf(game.State()), nullptr);
  EXPECT_EQ(stats.windowTitle(), QStringLiteral("Výsledky po 3. kole z 8"));
  // The outer height WormCount * 30 + 120, less the 25 pixels of caption and frame.
  EXPECT_EQ(stats.size(), QSize(349, c.clientHeight));
  stats.show();
  RevealAll(stats);  // the reveal runs once shown

  // Ends the test on a wrong count, as the loop below uses each name label without a check for
  // null.
  ASSERT_EQ(RowCount(stats), int(c.rows.size()));
  for (std::size_t row = 0; row < c.rows.size(); ++row) {
    EXPECT_EQ(RowTexts(stats, int(row) + 1), c.rows[row]) << "row " << row + 1;
    const auto* name = stats.findChild<QLabel*>(QStringLiteral("Name%1").arg(row + 1));
    EXPECT_EQ(name->geometry(), QRect(40, int(row) * 30 + 10, 210, 28));
  }
  // One pause for each row, the last one included.
  EXPECT_EQ(pauses, std::vector<int>(c.rows.size(), 250));
}

// The third match has gaps: slots 6, 4 and 2 are ranked but not active, so slot 5 takes the first
// place and the numbering runs on without holes.
INSTANTIATE_TEST_SUITE_P(
    Matches, ResultsRowsTest,
    ::testing::Values(
        ResultsCase{{1, 2}, {2, 1, 6, 5, 4, 3}, 155,
                    {{"1.", "Vilda Pražma", "20 (+1)"}, {"2.", "Kuna Skokanka", "10 (+0)"}}},
        ResultsCase{{1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}, 275,
                    {{"1.", "Jíra Kompas", "60 (+5)"},
                     {"2.", "Bóža Vrtule", "50 (+4)"},
                     {"3.", "Tonda Drátek", "40 (+3)"},
                     {"4.", "Ota Bludička", "30 (+2)"},
                     {"5.", "Vilda Pražma", "20 (+1)"},
                     {"6.", "Kuna Skokanka", "10 (+0)"}}},
        ResultsCase{{1, 3, 5}, {6, 5, 4, 3, 2, 1}, 185,
                    {{"1.", "Bóža Vrtule", "50 (+4)"},
                     {"2.", "Ota Bludička", "30 (+2)"},
                     {"3.", "Kuna Skokanka", "10 (+0)"}}}));

TEST_F(StatsTest, RowsAppearOneByOneAndTheButtonsOnlyAfterTheLast) {
  SetUpMatch({1, 2, 3}, {3, 2, 1, 4, 5, 6});
  TfrmStats stats(StandingsOf(game.State()), nullptr);
  Watch(stats);
  stats.show();
  EXPECT_FALSE(Button(stats, "bOK")->isVisible());
  EXPECT_FALSE(Button(stats, "bCancel")->isVisible());
  RevealAll(stats);
  // The third pause still sees no button: they appear only after the last row's pause.
  const std::vector<std::pair<int, bool>> expected = {{1, false}, {2, false}, {3, false}};
  EXPECT_EQ(rowsAtPause, expected);

  EXPECT_TRUE(Button(stats, "bOK")->isVisible());
  EXPECT_TRUE(Button(stats, "bCancel")->isVisible());
  EXPECT_FALSE(stats.findChild<QLabel*>(QStringLiteral("lKonec"))->isVisible());
  EXPECT_EQ(stats.focusWidget(), Button(stats, "bOK"));
  EXPECT_EQ(Button(stats, "bOK")->text(), QStringLiteral("Pokračovat"));
  EXPECT_EQ(Button(stats, "bCancel")->text(), QStringLiteral("Zpět do menu"));

  // Shown once, revealed once.
  stats.hide();
  stats.show();
  // Gives a second reveal, had the new show started one, the chance to run before the counts are
  // checked.
  QCoreApplication::processEvents();
  EXPECT_EQ(RowCount(stats), 3);
  EXPECT_EQ(pauses.size(), 3u);
}

// Looks at what the window really holds during each pause, not at a fresh
// rendering: a row that was only scheduled for painting is not there yet.
TEST_F(StatsTest, EachRowIsOnTheScreenThroughItsOwnPause) {
  SetUpMatch({1, 2, 3, 4}, {4, 3, 2, 1, 5, 6});
  TfrmStats stats(StandingsOf(game.State()), nullptr);
  std::vector<QImage> onScreen;
  // Takes the place of the fixture's recorder, so pauses stays empty in this test.
  TfrmStats::SetPause([&](int) {
    onScreen.push_back(stats.screen()->grabWindow(stats.winId()).toImage());
    return 0;
  });
  stats.show();
  RevealAll(stats);

  const std::vector<int> slotOfRow = {4, 3, 2, 1};
  ASSERT_EQ(onScreen.size(), slotOfRow.size());
  for (std::size_t pause = 0; pause < onScreen.size(); ++pause) {
    for (std::size_t row = 0; row < slotOfRow.size(); ++row) {
      // Inside the name box, left of its text.
      const QColor shown = onScreen[pause].pixelColor(45, int(row) * 30 + 24);
      // Both indices count from 0: at pause 1 rows 0 and 1 have their slots' colours, while rows 2
      // and 3 still show the sky.
      const QColor expected =
          row <= pause ? ToQColor(game.Worm(slotOfRow[row]).FillColor) : kSkyBlue;
      EXPECT_EQ(shown.rgb(), expected.rgb()) << "pause " << pause + 1 << ", row " << row + 1;
    }
  }
}

// The pauses between rows hold nothing up: a timer that falls due and a
// datagram that arrives during one are handled in it, before the next row.
TEST_F(StatsTest, TheLoopAndTheNetworkGoOnDuringAPause) {
  constexpr int kLongPauseMs = 1500;  // ample time to see both handled
  SetUpMatch({1, 2, 3}, {3, 2, 1, 4, 5, 6});
  TfrmStats stats(StandingsOf(game.State()), nullptr);
  QUdpSocket receiver;
  ASSERT_TRUE(receiver.bind(QHostAddress::LocalHost, 0));
  QUdpSocket sender;
  // -1 stays if a handler never ran, which no row count can be mistaken for.
  int rowsAtTimer = -1, rowsAtDatagram = -1;
  QObject::connect(&receiver, &QUdpSocket::readyRead, [&] {
    rowsAtDatagram = RowCount(stats);
    while (receiver.hasPendingDatagrams()) receiver.receiveDatagram();
  });
  TfrmStats::SetPause([&](int ms) {
    pauses.push_back(ms);
    // Only the first pause starts the timer and the datagram, so both handlers must find exactly
    // one row.
    if (pauses.size() > 1) return 0;
    QTimer::singleShot(0, [&] { rowsAtTimer = RowCount(stats); });
    sender.writeDatagram("tick", 4, QHostAddress::LocalHost, receiver.localPort());
    // The returned value is the time really waited, whatever the dialog asked for; the list of
    // pauses still holds 250.
    return kLongPauseMs;
  });
  stats.show();
  RevealAll(stats);
  EXPECT_EQ(rowsAtTimer, 1) << "FAIL: the timer was not handled during the first pause";
  EXPECT_EQ(rowsAtDatagram, 1) << "FAIL: the datagram was not read during the first pause";
  EXPECT_EQ(pauses, (std::vector<int>{250, 250, 250}));
}

TEST_F(StatsTest, TheNameBoxWearsTheSlotsColours) {
  SetUpMatch({1, 4}, {4, 1, 2, 3, 5, 6});
  TfrmStats stats(StandingsOf(game.State()), nullptr);
  stats.grab();  // polish, so the style sheet has been applied
  // Runs the reveal directly, as this test never shows the window.
  stats.FormActivate();
  auto* name = stats.findChild<QLabel*>(QStringLiteral("Name1"));
  const QImage shown = name->grab().toImage();
  // Slot 4 ranks first and so owns Name1. The point is just inside the border, halfway down the 28
  // pixels.
  EXPECT_EQ(shown.pixelColor(5, 14).rgb(), ToQColor(game.Worm(4).FillColor).rgb());
  EXPECT_EQ(shown.pixelColor(0, 14).rgb(), QColor(Qt::black).rgb());  // the border
}

TEST_F(StatsTest, AfterTheLastRoundOnlyBackToMenuIsOffered) {
  SetUpMatch({1, 2}, {1, 2, 3, 4, 5, 6});
  testing::EditState(game, [&](TGameState& s) { s.RoundNo = 8; });
  TfrmStats stats(StandingsOf(game.State()), nullptr);
  EXPECT_EQ(stats.windowTitle(), QStringLiteral("Výsledky po 8. kole z 8 (KONEC HRY)"));
  stats.show();
  RevealAll(stats);
  auto* konec = stats.findChild<QLabel*>(QStringLiteral("lKonec"));
  EXPECT_TRUE(konec->isVisible());
  EXPECT_EQ(konec->text(), QStringLiteral("KONEC HRY"));
  // 155 is the height for two rows, so the label starts at 90.
  EXPECT_EQ(konec->geometry(), QRect(120, 155 - 65, 108, 20));
  EXPECT_FALSE(Button(stats, "bOK")->isVisible());
  EXPECT_TRUE(Button(stats, "bCancel")->isVisible());

  // The one button has the focus: Return and Space both answer it.
  ASSERT_EQ(stats.focusWidget(), Button(stats, "bCancel"));
  // No comes first, because the dialog has to stay open for the second key.
  answer = QMessageBox::No;
  QTest::keyClick(stats.focusWidget(), Qt::Key_Return);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Text, QStringLiteral("Skutečně chcete zavřít výsledkové okno?"));
  EXPECT_TRUE(stats.isVisible());
  answer = QMessageBox::Yes;
  QTest::keyClick(stats.focusWidget(), Qt::Key_Space);
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_FALSE(stats.isVisible());
  EXPECT_EQ(stats.result(), 2);
}

TEST_F(StatsTest, AGuestWaitingForTheHostHasBackToMenuUnderReturn) {
  SetUpMatch({1, 2}, {1, 2, 3, 4, 5, 6});
  TfrmStats stats(StandingsOf(game.State()), nullptr);
  stats.SetFollowing(true);
  stats.show();
  RevealAll(stats);
  EXPECT_FALSE(Button(stats, "bOK")->isVisible());
  ASSERT_EQ(stats.focusWidget(), Button(stats, "bCancel"));
  QTest::keyClick(stats.focusWidget(), Qt::Key_Return);
  // The answer is left as the fixture has it; the result 2 below needs it to be Yes.
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(stats.result(), 2);
}

TEST_F(StatsTest, BackToMenuAsksFirstAndNoKeepsTheDialog) {
  SetUpMatch({1, 2}, {1, 2, 3, 4, 5, 6});
  TfrmStats stats(StandingsOf(game.State()), nullptr);
  stats.show();
  RevealAll(stats);
  answer = QMessageBox::No;
  QTest::mouseClick(Button(stats, "bCancel"), Qt::LeftButton);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Icon, QMessageBox::Warning);
  EXPECT_EQ(messages[0].Buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(messages[0].Caption, QStringLiteral("Zpět do menu"));
  EXPECT_EQ(messages[0].Text,
            QStringLiteral("Skutečně chcete zrušit hru a vrátit se do hlavního menu?"));
  EXPECT_TRUE(stats.isVisible());
  // Still 0, as the dialog has not ended; leaving for the menu gives 2 and going on gives 1.
  EXPECT_EQ(stats.result(), 0);
  EXPECT_TRUE(Button(stats, "bOK")->isVisible());
  EXPECT_TRUE(Button(stats, "bCancel")->isVisible());

  answer = QMessageBox::Yes;
  QTest::mouseClick(Button(stats, "bCancel"), Qt::LeftButton);
  EXPECT_FALSE(stats.isVisible());
  EXPECT_EQ(stats.result(), 2);
}

TEST_F(StatsTest, EscAndTheWindowManagersCloseDoNothing) {
  SetUpMatch({1, 2}, {1, 2, 3, 4, 5, 6});
  TfrmStats stats(StandingsOf(game.State()), nullptr);
  EXPECT_FALSE(stats.windowFlags() & Qt::WindowCloseButtonHint);
  stats.show();
  RevealAll(stats);
  QTest::keyClick(&stats, Qt::Key_Escape);
  stats.close();
  // Visibility is what counts here: a QDialog that was rejected would have the result 0 as well.
  EXPECT_TRUE(stats.isVisible());
  EXPECT_EQ(stats.result(), 0);
  EXPECT_TRUE(messages.empty());
}

TEST_F(StatsTest, ExecRevealsByItselfAndEnterContinues) {
  SetUpMatch({1, 2, 3, 4}, {4, 3, 2, 1, 5, 6});
  TfrmStats stats(StandingsOf(game.State()), nullptr);
  Watch(stats);
  // Presses Enter as soon as the buttons are there.
  std::function<void()> pressWhenReady = [&] {
    if (Button(stats, "bOK")->isVisible())
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &stats,
                      Qt::Key_Return);
    else
      QTimer::singleShot(0, &stats, pressWhenReady);
  };
  // Queued beforehand, since exec does not return until the dialog ends.
  QTimer::singleShot(0, &stats, pressWhenReady);
  EXPECT_EQ(stats.exec(), 1);
  EXPECT_EQ(pauses.size(), 4u);
}

}  // namespace
}  // namespace vlnovec
