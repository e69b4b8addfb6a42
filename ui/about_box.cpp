/*
 * Builds the non-modal, fixed-size Info dialog and the program icon, both from one drawing of a
 * model aircraft that scales to any pixel size. The constructor places every widget at fixed pixel
 * positions inside a sunken panel and then centres the box on the primary screen. Zeigen only
 * shows and raises the box, so one instance can be shown again and again.
 */
#include "ui/about_box.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "ui/anwendungs_titel.h"
#include "widgets/aussehen.h"

namespace tarolin {

namespace {

QPixmap Flugzeug(int groesse) {
  QPixmap bild(groesse, groesse);
  // A new QPixmap's contents are undefined, so it is cleared to transparent before the shapes are
  // painted on it.
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  // The shapes are given on a 32 by 32 grid, and this scale maps them onto `groesse`; at 16 every
  // rectangle is drawn at half size.
  p.scale(groesse / 32.0, groesse / 32.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 160));
  p.drawRoundedRect(QRectF(14.5, 2, 3, 28), 1.5, 1.5);  // fuselage
  p.drawRoundedRect(QRectF(1, 9, 30, 5), 2, 2);         // wing
  p.drawRoundedRect(QRectF(9, 25, 14, 3), 1.5, 1.5);    // tail
  p.setBrush(QColor(220, 0, 0));
  p.drawEllipse(QPointF(16, 12.5), 2.5, 2.5);  // centre of gravity
  return bild;
}

QLabel* Text(QWidget* parent, const QString& text, QPoint ort) {
  auto* label = new QLabel(text, parent);
  // Plain text keeps a string that looks like markup from being shown as rich text.
  label->setTextFormat(Qt::PlainText);
  label->move(ort);
  // This sizes the label to its text in the current font, so a caller that later changes the font
  // must call adjustSize again.
  label->adjustSize();
  return label;
}

}  // namespace

QIcon ProgrammSymbol() {
  QIcon icon;
  for (int groesse : {16, 32, 48}) icon.addPixmap(Flugzeug(groesse));
  return icon;
}

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("AboutBox1"));
  setWindowTitle(QCoreApplication::translate("Tarolin", "Info"));
  setModal(false);
  setFixedSize(298, 213);
  const QFont schrift = Fensterschrift(11);
  setFont(schrift);
  QPalette farben = palette();
  farben.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(farben);
  setAutoFillBackground(true);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setGeometry(8, 8, 281, 161);

  auto* bild = new QLabel(panel);
  bild->setObjectName(QStringLiteral("ProgramIcon"));
  bild->setGeometry(24, 24, 33, 33);
  bild->setScaledContents(true);
  // With scaled contents the 64-pixel drawing is shrunk to fit the 33 by 33 label.
  bild->setPixmap(Flugzeug(64));

  QLabel* produkt = Text(panel, QStringLiteral("Tarolin"), {88, 16});
  produkt->setObjectName(QStringLiteral("ProductName"));
  QFont gross = schrift;
  gross.setPixelSize(13);
  gross.setUnderline(true);
  produkt->setFont(gross);
  QPalette blau = produkt->palette();
  blau.setColor(QPalette::WindowText, QColor(0, 0, 255));
  produkt->setPalette(blau);
  // The larger, underlined font widens the text, so the size that Text set is computed again.
  produkt->adjustSize();

  Text(panel, QStringLiteral("Version 3.2  (01/2003)"), {88, 40})
      ->setObjectName(QStringLiteral("Version"));
  QLabel* autor =
      Text(panel, QCoreApplication::translate("Tarolin", "Tarolin-Entwicklung"), {8, 80});
  autor->setObjectName(QStringLiteral("Copyright"));
  autor->setFixedSize(245, 13);
  QLabel* hinweis = Text(panel,
                         QCoreApplication::translate("Tarolin",
                                                     "Dieses Programm darf frei kopiert und "
                                                     "weitergegeben werden."),
                         {8, 104});
  hinweis->setObjectName(QStringLiteral("Comments"));
  hinweis->setWordWrap(true);
  hinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The fixed width keeps the wrapped note inside the 281-pixel panel (from x 8 to 271).
  hinweis->setFixedSize(263, 39);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setGeometry(111, 180, 75, 25);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &AboutBox::OKButtonClick);

  // Without a primary screen, Qt places the box itself. Otherwise alignedRect centres it: on an
  // available area of 1920 by 1040 at the origin, the 298 by 213 box lands at (811, 413).
  if (QScreen* schirm = QGuiApplication::primaryScreen())
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), schirm->availableGeometry()));
}

void AboutBox::Zeigen() {
  show();
  // On a box that is already visible, show does nothing, so raise and activateWindow bring it in
  // front of other windows.
  raise();
  activateWindow();
}

}  // namespace tarolin
