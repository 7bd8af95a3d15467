#include "settings/SaveFailureReport.h"

#include <QDir>

#include "settings/PlayerSettings.h"
#include "ui/MessageBox.h"

namespace vlnovec {

void ReportSaveFailure(QWidget* parent, const SaveFailure& failure) {
  MessageRequest request;
  request.Icon = QMessageBox::Warning;
  request.Caption = QStringLiteral("Vlnovec");
  request.Text = QStringLiteral("Nastavení hráčů se nepodařilo uložit do souboru „%1“: %2.")
                     .arg(QDir::toNativeSeparators(failure.File), failure.Reason);
  request.Buttons = QMessageBox::Ok;
  ShowMessage(parent, request);
}

}  // namespace vlnovec
