#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace vlnovec::net {

class LanBrowser;
class NetControl;

// "Síťová hra": host a game (port, an optional password, whether the router
// is asked to let players from the internet in) or join one (an
// address and port typed in, or a game found on the local network), and
// end the one that runs.
class NetDialog final : public QDialog {
  Q_OBJECT

 public:
  NetDialog(NetControl& control, LanBrowser* lan, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void HostClicked();
  void JoinClicked();
  void ShowState();
  void ShowLanGames();
  void ShowProblem(const QString& why);

  NetControl& control_;
  LanBrowser* lan_;
  QSpinBox* hostPort_ = nullptr;
  QLineEdit* hostPassword_ = nullptr;
  QCheckBox* askRouter_ = nullptr;
  QPushButton* hostButton_ = nullptr;
  QLineEdit* address_ = nullptr;
  QLineEdit* joinPassword_ = nullptr;
  QListWidget* lanGames_ = nullptr;
  QLabel* lanNote_ = nullptr;
  QPushButton* joinButton_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* stopButton_ = nullptr;
};

}  // namespace vlnovec::net
