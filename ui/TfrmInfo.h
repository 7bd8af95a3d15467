#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vlnovec {

// The about box: what the game is and how to play it, who made it, and thanks.
class TfrmInfo final : public QDialog {
  Q_OBJECT

 public:
  // parent: the game window, which the box is centred over.
  explicit TfrmInfo(QWidget* parent = nullptr);

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QPlainTextEdit* AddField(const QString& objectName, const QString& text, const QRect& place);
  QLabel* AddLabel(const QString& objectName, const QString& text, const QRect& place);

  QPushButton* bClose;
};

}  // namespace vlnovec
