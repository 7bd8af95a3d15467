#include "ui/TfrmStats.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "ui/DialogLook.h"
#include "ui/DialogPlace.h"
#include "ui/DialogResult.h"
#include "ui/Fonts.h"
#include "ui/MessageBox.h"
#include "ui/Palette.h"

namespace vlnovec {

namespace {

constexpr int kClientWidth = 349;
// The layout was drawn for a fixed frame 3 pixels wide with a 19-pixel caption
// bar. The window manager draws our frame, so the client area is sized as
// that frame left it: the outer size less 6 across and 25 down.
constexpr int kOuterWidth = kClientWidth + 2 * 3;
constexpr int kFrameHeight = 19 + 2 * 3;
constexpr int kRowPitch = 30;
constexpr int kRowHeight = 28;
constexpr int kRevealPauseMs = 250;

TfrmStats::Pause& CurrentPause() {
  static TfrmStats::Pause pause = [](int ms) { return ms; };
  return pause;
}

QString CssColor(const QColor& c) { return c.name(QColor::HexRgb); }

// The largest bold font up to the rows' size that shows the text whole; a
// long name or a big score shrinks rather than being cut.
QFont FittingFont(const QString& text, int width) {
  for (int px = kResultRowFontPx; px > kDialogFontPx; --px) {
    const QFont font = DialogFont(px, true);
    if (QFontMetrics(font).horizontalAdvance(text) <= width) return font;
  }
  return DialogFont(kDialogFontPx, true);
}

}  // namespace

TfrmStats::TfrmStats(TStandings standings, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint),
      standings_(std::move(standings)) {
  revealTimer_.setSingleShot(true);
  // A coarse timer may come a little early; the pace is the rows' own.
  revealTimer_.setTimerType(Qt::PreciseTimer);
  connect(&revealTimer_, &QTimer::timeout, this, &TfrmStats::RevealNext);
  setObjectName(QStringLiteral("frmStats"));
  setWindowTitle(tr("Statistika"));
  UseDialogLook(*this);

  const QFont bold = DialogFont(kDialogFontPx, true);
  bOK = new QPushButton(tr("Pokračovat"), this);
  bOK->setObjectName(QStringLiteral("bOK"));
  bOK->setFont(bold);
  bOK->setDefault(true);
  bOK->hide();
  connect(bOK, &QPushButton::clicked, this, [this] { done(DialogOk); });

  bCancel = new QPushButton(tr("Zpět do menu"), this);
  bCancel->setObjectName(QStringLiteral("bCancel"));
  bCancel->setFont(bold);
  bCancel->hide();
  // The result is set before the handler, which may take it back to stay open.
  connect(bCancel, &QPushButton::clicked, this, [this] {
    setResult(DialogCancel);
    bCancelClick();
    if (result() == DialogCancel) done(DialogCancel);
  });
  setTabOrder(bOK, bCancel);

  lKonec = new QLabel(tr("KONEC HRY"), this);
  lKonec->setObjectName(QStringLiteral("lKonec"));
  lKonec->setFont(DialogFont(kKonecFontPx, true));
  lKonec->setAlignment(Qt::AlignCenter);
  QPalette navy = lKonec->palette();
  navy.setColor(QPalette::WindowText, kNavy);
  lKonec->setPalette(navy);

  lWait = new QLabel(tr("Další kolo spustí hostitel."), this);
  lWait->setObjectName(QStringLiteral("lWait"));
  lWait->setFont(bold);
  lWait->setAlignment(Qt::AlignCenter);
  lWait->setPalette(navy);
  lWait->hide();

  FormCreate();
}

void TfrmStats::FormCreate() {
  // The caption after round %1 of a match of %2 rounds.
  const TStandings& s = standings_;
  if (!s.MatchOver()) {
    setWindowTitle(tr("Výsledky po %1. kole z %2").arg(s.RoundNo).arg(s.RoundCount));
    lKonec->hide();
  } else {
    setWindowTitle(tr("Výsledky po %1. kole z %2 (KONEC HRY)").arg(s.RoundNo).arg(s.RoundCount));
    lKonec->show();
  }

  const int height = s.WormCount * kRowPitch + 120 - kFrameHeight;
  setFixedSize(kClientWidth, height);
  // Kept at their distances from the bottom edge.
  lKonec->setGeometry(120, height - 65, 108, 20);
  bOK->setGeometry(32, height - 66, 283, 25);
  lWait->setGeometry(32, height - 66, 283, 25);
  bCancel->setGeometry(32, height - 34, 283, 25);
}

void TfrmStats::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnOwner(*this);
  if (!activated_) QMetaObject::invokeMethod(this, &TfrmStats::FormActivate, Qt::QueuedConnection);
}

void TfrmStats::FormActivate() {
  if (std::exchange(activated_, true)) return;
  RevealNext();
}

void TfrmStats::RevealNext() {
  if (ended_) return;  // ended meanwhile, by the host or a request to close the game
  if (revealed_ < standings_.Rows.size()) {
    const TStandingRow& row = standings_.Rows[revealed_];
    const int n = int(++revealed_);
    const QColor dialogColor = kSkyBlue;
    const QColor windowText = QPalette().color(QPalette::WindowText);
    //: A place in the standings: 1., 2., 3., ...
    AddBox("Rank", n, 10, 25, tr("%1.").arg(n), dialogColor, windowText);
    AddBox("Name", n, 40, kOuterWidth - 145, QString::fromStdString(row.Name),
           ToQColor(row.FillColor), ToQColor(row.Color));
    AddBox("Points", n, kOuterWidth - 100, 80,
           QStringLiteral("%1 (+%2)").arg(row.Total).arg(row.RoundScore), dialogColor, windowText);
    // An update() only asks for a paint a few milliseconds later, so the row
    // could miss the start of its pause.
    repaint(0, (n - 1) * kRowPitch + 10, width(), kRowHeight);
    QCoreApplication::processEvents();  // sends the painted row to the screen
    if (ended_) return;
    revealTimer_.start(CurrentPause() ? CurrentPause()(kRevealPauseMs) : 0);
    return;
  }
  bCancel->show();
  if (!standings_.MatchOver() && !following_) {
    bOK->show();
    bOK->setFocus();
    return;
  }
  // The only button there is answers Return and Space, so nobody needs the
  // mouse or a Tab to go on.
  if (!standings_.MatchOver()) lWait->show();
  bCancel->setFocus();
}

QLabel* TfrmStats::AddBox(const char* kind, int row, int left, int width, const QString& text,
                          const QColor& background, const QColor& textColor) {
  auto* box = new QLabel(this);
  // A name comes from a player or a peer: markup in it is shown, not obeyed.
  box->setTextFormat(Qt::PlainText);
  box->setText(text);
  box->setObjectName(QLatin1String(kind) + QString::number(row));
  box->setGeometry(left, (row - 1) * kRowPitch + 10, width, kRowHeight);
  box->setAlignment(Qt::AlignCenter);
  box->setStyleSheet(QStringLiteral("QLabel { border: 1px solid black; background-color: %1; color: %2; }")
                         .arg(CssColor(background), CssColor(textColor)));
  const int inside = width - 4;
  box->setFont(FittingFont(text, inside));
  if (QFontMetrics(box->font()).horizontalAdvance(text) > inside)
    box->setText(QFontMetrics(box->font()).elidedText(text, Qt::ElideRight, inside));
  box->show();
  return box;
}

void TfrmStats::bCancelClick() {
  const QString question = !standings_.MatchOver()
                               ? tr("Skutečně chcete zrušit hru a vrátit se do hlavního menu?")
                               : tr("Skutečně chcete zavřít výsledkové okno?");
  const auto answer = ShowMessage(this, {QMessageBox::Warning, tr("Zpět do menu"), question,
                                         QMessageBox::Yes | QMessageBox::No});
  if (answer != QMessageBox::Yes) setResult(DialogNone);
}

void TfrmStats::reject() {}

void TfrmStats::done(int result) {
  ended_ = true;
  revealTimer_.stop();
  QDialog::done(result);
}

void TfrmStats::closeEvent(QCloseEvent* event) { event->ignore(); }

TfrmStats::Pause TfrmStats::SetPause(Pause pause) {
  return std::exchange(CurrentPause(), std::move(pause));
}

}  // namespace vlnovec
