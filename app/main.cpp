#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

#include "app/CommandLine.h"
#include "app/SignalBridge.h"
#include "app/TfrmMain.h"
#include "resources/Resources.h"
#include "ui/TfrmInfo.h"
#include "ui/TfrmMenu.h"

namespace {

QIcon GameIcon() {
  QPixmap pixmap;
  if (const auto png = vlnovec::FindResource("ICON", vlnovec::kRawDataResource))
    pixmap.loadFromData(png->data(), uint(png->size()), "PNG");
  return QIcon(pixmap);
}

}  // namespace

int main(int argc, char* argv[]) {
  // --help and --version are answered before anything needs a display.
  if (const auto exitCode = vlnovec::AnswerCommandLine(argc, argv)) return *exitCode;
  QApplication app(argc, argv);
  if (const auto exitCode = vlnovec::RejectLeftoverArguments()) return *exitCode;
  QApplication::setApplicationName(QStringLiteral("Vlnovec"));
  QGuiApplication::setDesktopFileName(QStringLiteral("vlnovec"));
  QApplication::setWindowIcon(GameIcon());
  // Standard buttons speak the desktop's language ("Ano"/"Ne" on a Czech one).
  QTranslator qtTranslator;
  if (qtTranslator.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTranslator);
  // The game ends itself once its settings are saved and its files deleted;
  // closing the window only asks it to.
  QApplication::setQuitOnLastWindowClosed(false);

  // Listen for SIGTERM and SIGINT before anything is written to disk, so that
  // even a signal during start-up ends the game in order.
  vlnovec::TfrmMain* window = nullptr;
  bool closeWhenShown = false;
  const vlnovec::SignalBridge signalBridge([&] {
    if (window)
      window->close();
    else
      closeWhenShown = true;
  });

  vlnovec::TfrmMain frmMain;
  window = &frmMain;
  vlnovec::TfrmMenu frmMenu(
      frmMain.Game(), [&frmMain](bool restart) { frmMain.SetMusic(restart); }, &frmMain);
  vlnovec::TfrmInfo frmInfo(&frmMain);
  frmMenu.SetInfoBox(&frmInfo);
  frmMain.SetMenu(&frmMenu);

  frmMain.show();
  if (closeWhenShown) frmMain.close();
  return QApplication::exec();
}
