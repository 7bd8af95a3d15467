// Pictures of the dialogs and of their message boxes in the languages the
// game speaks, for whoever checks a translation: how each text sits in its
// box. Runs without a display.
//   dialog_shots FOLDER [LANGUAGE...]    (every language when none is named)
// Writes FOLDER/<language>-<what>.png.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/CollisionBitmap.h"
#include "engine/Random.h"
#include "engine/SlotDefaults.h"
#include "engine/TGame.h"
#include "tools/sim/HeadlessSeams.h"
#include "ui/MessageBox.h"
#include "ui/TfrmInfo.h"
#include "ui/TfrmMenu.h"
#include "ui/TfrmStats.h"
#include "ui/Translations.h"

namespace {

using namespace vlnovec;

// Shows the widget and runs the event loop once, so that what showing it queued is handled before
// the grab. A failed write is reported and returned as false, and the caller can go on to the next
// picture.
bool Save(QWidget& widget, const QDir& folder, const QString& name) {
  widget.show();
  QCoreApplication::processEvents();
  const QString file = folder.filePath(name + QStringLiteral(".png"));
  if (widget.grab().save(file)) return true;
  std::fprintf(stderr, "dialog_shots: cannot write %s\n", qPrintable(file));
  return false;
}

// A match of four after the round given, with the players' names.
TStandings Results(const TGame& game, int round) {
  constexpr int kPlayers = 4;
  TStandings standings{round, kDefaultRoundCount, kPlayers, {}};
  for (int slot = 1; slot <= kPlayers; ++slot) {
    const TWorm& worm = game.Worm(slot);
    standings.Rows.push_back({slot, worm.Name, worm.Color, worm.FillColor, 40 - 7 * slot, 4 - slot});
  }
  return standings;
}

bool Shoot(const QString& language, const QDir& folder) {
  Translations translations;
  if (!translations.Use(language))
    std::fprintf(stderr, "dialog_shots: %s is not complete\n", qPrintable(language));
  sim::HeadlessWindow window;
  sim::StoppedClock clock;
  MtRandom random{1};
  sim::SilentCrashSound crashSound;
  CollisionBitmap mask;
  TGame game(window, clock, random, crashSound, mask);
  game.BuildPlayers(DefaultSlotSettings());
  const QString prefix = language + u'-';
  bool ok = true;

  // The boxes the dialogs ask for, shown as the game shows them.
  std::vector<MessageRequest> boxes;
  const MessageBoxHandler previous =
      SetMessageBoxHandler([&](QWidget*, const MessageRequest& request) {
        boxes.push_back(request);
        return QMessageBox::No;
      });

  {
    TfrmMenu menu(game, {});
    ok &= Save(menu, folder, prefix + QStringLiteral("setup"));
    for (int slot = 1; slot <= kSlotCount; ++slot) game.SetActive(slot, false);
    menu.findChild<QPushButton*>(QStringLiteral("bOK"))->click();
    game.SetActive(1, true);
    menu.findChild<QPushButton*>(QStringLiteral("bOK"))->click();
  }
  {
    TfrmInfo info;
    ok &= Save(info, folder, prefix + QStringLiteral("about"));
  }
  const TfrmStats::Pause pause = TfrmStats::SetPause({});
  for (const int round : {3, 8}) {
    TfrmStats stats(Results(game, round), nullptr);
    stats.show();
    stats.FormActivate();
    // The rows come by the event loop, the buttons after the last one.
    auto* cancel = stats.findChild<QPushButton*>(QStringLiteral("bCancel"));
    while (!cancel->isVisible()) QCoreApplication::processEvents();
    ok &= Save(stats, folder, prefix + QStringLiteral("results-%1").arg(round));
    stats.findChild<QPushButton*>(QStringLiteral("bCancel"))->click();
  }
  TfrmStats::SetPause(pause);
  SetMessageBoxHandler(previous);

  for (std::size_t i = 0; i < boxes.size(); ++i) {
    QMessageBox box(boxes[i].Icon, boxes[i].Caption, boxes[i].Text, boxes[i].Buttons);
    ok &= Save(box, folder, prefix + QStringLiteral("box-%1").arg(i + 1));
  }
  return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Pictures need no screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Read after QApplication is built, which has by then taken out the options meant for Qt.
  QStringList arguments = QCoreApplication::arguments().mid(1);
  if (arguments.isEmpty()) {
    std::fprintf(stderr, "usage: dialog_shots FOLDER [LANGUAGE...]\n");
    return 2;
  }
  const QDir folder(arguments.takeFirst());
  if (!QDir().mkpath(folder.path())) {
    std::fprintf(stderr, "dialog_shots: cannot make %s\n", qPrintable(folder.path()));
    return 1;
  }
  const QStringList languages = arguments.isEmpty() ? GameLanguages() : arguments;
  bool ok = true;
  for (const QString& language : languages) {
    // An unknown language is skipped and makes the exit status 1, but those after it are still
    // drawn.
    if (!GameLanguages().contains(language)) {
      std::fprintf(stderr, "dialog_shots: the game does not speak %s\n", qPrintable(language));
      ok = false;
      continue;
    }
    ok &= Shoot(language, folder);
  }
  return ok ? 0 : 1;
}
