#include <QApplication>

#include "app/TfrmMain.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vlnovec"));
  vlnovec::TfrmMain frmMain;
  frmMain.show();
  return QApplication::exec();
}
