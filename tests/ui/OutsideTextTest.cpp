// Names, versions and reasons from a peer, the settings file or a player are
// shown as they are in the results, the setup dialog and every message box:
// no markup is taken from them and nothing they name is loaded.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "DialogFixture.h"
#include "support/HostileText.h"
#include "ui/TfrmMenu.h"
#include "ui/TfrmStats.h"

namespace vlnovec {
namespace {

using testing::HostileText;
using testing::MarkerPixels;
using testing::ShowsLiterally;

// Puts one outside text, picked by the test's parameter, into a dialog as a player's name, a
// network line or a message. Each test then checks that the widget holds the text unchanged and
// that no pixel of the marker image the text may point to was drawn. The parameter is an index, as
// the text itself depends on a folder that exists only while the test runs. The pause of TfrmStats
// is shared by all its dialogs, so the former one is put back at the end.
class OutsideTextTest : public DialogFixture, public ::testing::WithParamInterface<std::size_t> {
 protected:
  OutsideTextTest() { previousPause_ = TfrmStats::SetPause({}); }
  ~OutsideTextTest() override { TfrmStats::SetPause(previousPause_); }

  // The list built here must be as long as the one built with an empty path for the test range, or
  // the index would not fit it.
  HostileText Hostile() const {
    return testing::HostileTexts(testing::WriteMarkerImage(folder_.path()))[GetParam()];
  }

 private:
  QTemporaryDir folder_;
  TfrmStats::Pause previousPause_;
};

TEST_P(OutsideTextTest, TheResultsShowAPlayersNameAsItIs) {
  const HostileText hostile = Hostile();
  game.SetName(2, hostile.Text.toStdString());
  testing::EditState(game, [&](TGameState& s) { s.RoundNo = 1; });
  game.SetRoundCount(8);
  testing::EditState(game, [&](TGameState& s) {
    s.WormCount = 2;
    // Slot 2 ranks first, so its name lands in the label Name1.
    s.Ranking[0] = {2, 0};
    s.Ranking[1] = {1, 0};
  });

  TfrmStats stats(StandingsOf(game.State()), nullptr);
  stats.show();
  QCoreApplication::processEvents();  // the rows are revealed once shown
  const auto* name = stats.findChild<QLabel*>(QStringLiteral("Name1"));
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(ShowsLiterally(*name, hostile.Text));
  EXPECT_EQ(MarkerPixels(stats), 0);
}

TEST_P(OutsideTextTest, TheSetupDialogShowsNamesAndTheNetworkLineAsTheyAre) {
  const HostileText hostile = Hostile();
  game.SetName(1, hostile.Text.toStdString());
  TfrmMenu menu(game, {});
  menu.ShowSlot(2, true);  // a guest's player, greyed out
  const QString status = QStringLiteral("Připojuji se k %1…").arg(hostile.Text);
  menu.ShowNetStatus(status);
  menu.show();
  QCoreApplication::processEvents();

  EXPECT_EQ(menu.findChild<QLineEdit*>(QStringLiteral("eName1"))->text(), hostile.Text);
  EXPECT_TRUE(ShowsLiterally(*menu.findChild<QLabel*>(QStringLiteral("StaticText1")), status));
  EXPECT_EQ(MarkerPixels(menu), 0);
}

TEST_P(OutsideTextTest, AMessageBoxShowsItsTextAsItIs) {
  const HostileText hostile = Hostile();
  const QString text = QStringLiteral("Hostitel hraje Vlnovec %1, tento počítač verzi 1.0.").arg(hostile.Text);
  bool seen = false;
  QTimer look;  // until the box is up
  // ShowMessageBox returns only once the box is closed, so the checks have to run from this timer
  // inside the box's own loop.
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    // Stopped before the checks, so that no later tick repeats them.
    look.stop();
    seen = true;
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(ShowsLiterally(*label, text));
    EXPECT_EQ(MarkerPixels(*box), 0);
    box->button(QMessageBox::Ok)->click();
  });
  look.start(10);
  ShowMessageBox(nullptr, {QMessageBox::Warning, QStringLiteral("Síťová hra"), text, QMessageBox::Ok});
  EXPECT_TRUE(seen) << "no box was shown";
}

INSTANTIATE_TEST_SUITE_P(Hostile, OutsideTextTest,
                         ::testing::Range(std::size_t(0), testing::HostileTexts({}).size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           std::string name = testing::HostileTexts({})[info.param].What;
                           // A test's name may hold only letters, digits and underscores: "a <b>"
                           // becomes "a__b_".
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace vlnovec
