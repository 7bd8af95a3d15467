/*
 * Words a failed save in one place and delivers it through a message box or on standard error.
 */
#include "settings/SaveFailureReport.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "settings/PlayerSettings.h"
#include "notify/MessageRequest.h"

namespace vlnovec {

// Both values go in with one arg call, so a file name that contains "%2" is not itself replaced by
// the reason.
QString SaveFailureText(const SaveFailure& failure) {
  return QCoreApplication::translate("SaveFailureReport",
                                     "Nastavení hráčů se nepodařilo uložit do souboru „%1“: %2. "
                                     "Hráči uložení v něm dříve zůstávají beze změny.")
      .arg(QDir::toNativeSeparators(failure.File), failure.Reason);
}

void ReportSaveFailure(QWidget* parent, const SaveFailure& failure) {
  MessageRequest request;
  request.Icon = QMessageBox::Warning;
  request.Caption = QStringLiteral("Vlnovec");
  request.Text = SaveFailureText(failure);
  request.Buttons = QMessageBox::Ok;
  ShowMessage(parent, request);
}

void PrintSaveFailure(const SaveFailure& failure) {
  // The temporary byte array lives until fprintf returns, so the pointer stays valid.
  std::fprintf(stderr, "Vlnovec: %s\n", SaveFailureText(failure).toLocal8Bit().constData());
  std::fflush(stderr);
}

}  // namespace vlnovec
