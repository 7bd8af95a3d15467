#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QPixmapCache>
#include <QSessionManager>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/start/CloseRequestFilter.h"
#include "app/start/CommandLine.h"
#include "app/window/FullScreenKey.h"
#include "app/window/ModalFocus.h"
#include "app/network/NetPlay.h"
#include "app/start/SignalBridge.h"
#include "app/view/StartScale.h"
#include "app/window/TfrmMain.h"
#include "resources/Resources.h"
#include "net/Endpoint.h"
#include "net/NetConstants.h"
#include "settings/NetworkSettings.h"
#include "settings/SaveLeftovers.h"
#include "ui/MessageBox.h"
#include "ui/ModalDialogs.h"
#include "ui/TfrmInfo.h"
#include "ui/TfrmMenu.h"
#include "ui/Translations.h"

namespace {

constexpr int kPixmapCacheKiB = 1024;

QIcon GameIcon() {
  QPixmap pixmap;
  if (const auto png = vlnovec::FindResource("ICON", vlnovec::kRawDataResource))
    pixmap.loadFromData(png->data(), uint(png->size()), "PNG");
  return QIcon(pixmap);
}

// The window whose players must be looked after should the
// process end through exit() (Qt's X11 plugin does when the display goes).
vlnovec::TfrmMain* gRunningWindow = nullptr;

void EndAtExit() {
  if (gRunningWindow) gRunningWindow->EndAtExit();
}

// --host and --join: what the network dialog would do, before the setup
// dialog first shows; a failure is told over it.
void StartNetwork(vlnovec::NetPlay& net, const vlnovec::NetworkStart& start) {
  using Kind = vlnovec::NetworkStart::Kind;
  if (start.What == Kind::Host) {
    QString error;
    if (!net.StartHosting(start.Port, QString(), vlnovec::ReadHostLanOnly(), &error))
      QTimer::singleShot(0, &net, [error] {
        vlnovec::ShowMessage(nullptr, {QMessageBox::Warning, QStringLiteral("Vlnovec"), error, QMessageBox::Ok});
      });
  } else if (start.What == Kind::Join) {
    if (const auto endpoint = vlnovec::net::ParseEndpoint(start.Host, vlnovec::net::kDefaultPort))
      net.StartJoining(*endpoint, QString());
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  vlnovec::CommandLine commandLine(argc, argv);
  // --help and --version are answered before anything needs a display.
  if (const auto exitCode = vlnovec::AnswerCommandLine(commandLine, argc, argv)) return *exitCode;
  if (const auto exitCode = vlnovec::RefuseWithoutDisplay(commandLine, argc, argv)) return *exitCode;
  // Before anything is started, so that even a signal during start-up ends the
  // game in order.
  vlnovec::InstallEndSignals();

  // With X shared memory Qt waits for the server before every paint; plain
  // image requests cost less at our tick rate. A value the user set stays.
  setenv("QT_XCB_NO_MITSHM", "1", 0);
  vlnovec::ScaleForScreenBeforeStart(commandLine);
  QApplication app(argc, argv);
  // The game's texts and Qt's standard buttons in one language.
  vlnovec::Translations translations;
  translations.Use(commandLine.Language());
  if (const auto exitCode = vlnovec::RejectLeftoverArguments(commandLine)) return *exitCode;
  vlnovec::SetMessageBoxHandler(vlnovec::ShowMessageBox);
  QApplication::setApplicationName(QStringLiteral("Vlnovec"));
  // Every dialog made anew (the results after each round) brings new palette
  // keys, so the style's button pictures pile up in the cache to its 10 MiB
  // limit over a long session; 1 MiB holds more than the dialogs on screen show.
  QPixmapCache::setCacheLimit(kPixmapCacheKiB);
  QGuiApplication::setDesktopFileName(QStringLiteral("vlnovec"));
  QApplication::setWindowIcon(GameIcon());
  // The game ends itself once its settings are saved and its sounds closed;
  // closing the window only asks it to.
  QApplication::setQuitOnLastWindowClosed(false);

  int status = 0;
  {  // the game's own objects go first, and with them its settings are saved
    vlnovec::TfrmMain* window = nullptr;
    bool endedEarly = false;
    const auto endFromOutside = [&] {
      if (window) {
        window->EndFromOutside();
      } else {
        // Still starting: a warning box of the start may be open.
        endedEarly = true;
        vlnovec::CancelOpenDialogs();
      }
    };
    const vlnovec::SignalBridge signalBridge(endFromOutside);

    vlnovec::RemoveSaveLeftovers();
    vlnovec::TfrmMain frmMain;
    window = &frmMain;
    if (endedEarly) frmMain.EndFromOutside();
    const vlnovec::CloseRequestFilter closeRequests(frmMain, endFromOutside);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &frmMain,
                     [&frmMain](QSessionManager&) { frmMain.SaveForSession(); });
    gRunningWindow = &frmMain;
    std::atexit(EndAtExit);

    vlnovec::TfrmMenu frmMenu(
        frmMain.Game(), [&frmMain](bool restart) { frmMain.SetMusic(restart); }, &frmMain);
    vlnovec::TfrmInfo frmInfo(&frmMain);
    frmMenu.SetInfoBox(&frmInfo);
    frmMain.SetMenu(&frmMenu);
    vlnovec::NetPlay& net = frmMain.Net();
    net.SetMenu(&frmMenu);
    frmMenu.SetNetworkDialog([&net] { net.OpenDialog(); });
    StartNetwork(net, commandLine.Network());

    const vlnovec::ModalFocus modalFocus;
    const vlnovec::FullScreenKey fullScreenKey([&frmMain] { frmMain.ToggleFullScreen(); });
    frmMain.ShowAtStart(commandLine.FullScreen());
    status = QApplication::exec();
    gRunningWindow = nullptr;
  }
  // Qt's Wayland plugin (6.4) can wait forever in its own teardown, for an
  // event thread stuck on a read the main thread prepared; everything of
  // ours is saved and closed by now, so the process ends without it.
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
