#include "view/ansicht_fenster.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

#include "core/fehlerbericht.h"
#include "core/zahlen.h"
#include "view/bild_datei.h"
#include "view/wirbelgitter_tafel.h"
#include "view/zeichnung.h"

namespace tarolin {

namespace {

// A page that paints itself with a drawing function on every paint event.
class Leinwand : public QWidget {
 public:
  explicit Leinwand(std::function<void(QPainter&, const QRectF&)> zeichnen)
      : zeichnen_(std::move(zeichnen)) {
    setMinimumSize(360, 260);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    zeichnen_(p, QRectF(rect()));
  }

 private:
  std::function<void(QPainter&, const QRectF&)> zeichnen_;
};

}  // namespace

AnsichtFenster::AnsichtFenster(Dialogs& dialoge, QWidget* parent)
    : QWidget(parent, Qt::Window), dialoge_(dialoge) {
  setWindowTitle(QString::fromUtf8("Grundriss und Profil"));
  setObjectName("AnsichtFenster");
  grundrissSeite_ = new Leinwand([this](QPainter& p, const QRectF& r) {
    // --- vortex lattice: the drawing above its panel, with its marks.
    QRectF zeichnung = r;
    zeichnung.setBottom(wirbelgitter_->isVisible() ? wirbelgitter_->y() : r.bottom());
    ZeichneGrundriss(p, zeichnung, grundriss_, auswiegung_, wirbelgitter_->Marke());
  });
  profilSeite_ =
      new Leinwand([this](QPainter& p, const QRectF& r) { ZeichneProfil(p, r, profil_); });
  grundrissSeite_->setObjectName("Grundriss");
  // --- vortex lattice: its panel at the bottom of the top view's page.
  wirbelgitter_ = new WirbelgitterTafel(grundrissSeite_);
  wirbelgitter_->geaendert = [this] { grundrissSeite_->update(); };
  {
    auto* unten = new QVBoxLayout(grundrissSeite_);
    unten->setContentsMargins(0, 0, 0, 0);
    unten->addStretch(1);
    unten->addWidget(wirbelgitter_);
  }
  // --- end vortex lattice
  profilSeite_->setObjectName("Profil");
  seiten_ = new QTabWidget(this);
  seiten_->addTab(grundrissSeite_, QString::fromUtf8("Grundriss"));
  seiten_->addTab(profilSeite_, QString::fromUtf8("Profil"));
  speichern_ = new QPushButton(QString::fromUtf8("Bild speichern \u2026"), this);
  speichern_->setObjectName("BildSpeichern");
  connect(speichern_, &QPushButton::clicked, this, [this] { BildSpeichern(); });

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(speichern_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(seiten_, 1);
  layout->addLayout(knoepfe);
  resize(960, 700);
}

void AnsichtFenster::ZeigeGrundriss(const GrundrissStand& stand) {
  grundriss_ = stand;
  wirbelgitter_->Setze(stand);  // computes the lattice once and repaints
}

void AnsichtFenster::ZeigeProfil(const ProfilDaten& profil) {
  profil_ = profil;
  profilSeite_->update();
}

void AnsichtFenster::ZeigeAuswiegung(const AuswiegeErgebnis& ergebnis) {
  auswiegung_ = ergebnis;
  grundrissSeite_->update();
}

void AnsichtFenster::Zeigen() {
  // Only the first time: afterwards it opens where it was last, also when the user moved it.
  if (!platziert_) NebenDasHauptfenster();
  platziert_ = true;
  show();
  raise();
  activateWindow();
}

void AnsichtFenster::NebenDasHauptfenster() {
  const QWidget* haupt = parentWidget() ? parentWidget()->window() : nullptr;
  const QScreen* bildschirm = haupt ? haupt->screen() : screen();
  if (!haupt || !bildschirm) return;
  const QRect frei = bildschirm->availableGeometry();
  const QRect neben = haupt->frameGeometry();
  // This window has no frame before it is first shown; it will get one like the main window's.
  const QSize rahmen = neben.size() - haupt->size();
  // The side with more room; the window narrows to fit it, down to a usable width. Without
  // such room it stands at the screen's right edge, over the results, not over the inputs.
  const int rechts = frei.right() - neben.right();
  const int links = neben.left() - frei.left();
  constexpr int kMindestBreite = 480;
  const int breite =
      std::max(kMindestBreite, std::min(width() + rahmen.width(), std::max(rechts, links)));
  int x = frei.right() + 1 - breite;
  if (rechts >= breite)
    x = neben.right() + 1;
  else if (links >= breite)
    x = neben.left() - breite;
  const int hoehe = std::min(height() + rahmen.height(), frei.height());
  const int y = std::clamp(neben.top(), frei.top(), frei.bottom() + 1 - hoehe);
  resize(breite - rahmen.width(), hoehe - rahmen.height());
  move(x, y);  // the position of a window is that of its frame
}

void AnsichtFenster::keyPressEvent(QKeyEvent* event) {
  // Escape closes the window; it keeps its place and drawings for the next "Zeigen".
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void AnsichtFenster::ZeigeSeite(Seite seite) {
  seiten_->setCurrentWidget(seite == Seite::Grundriss ? grundrissSeite_ : profilSeite_);
}

AnsichtFenster::Seite AnsichtFenster::AktuelleSeite() const {
  return seiten_->currentWidget() == profilSeite_ ? Seite::Profil : Seite::Grundriss;
}

QSizeF AnsichtFenster::Bildgroesse() const {
  // A window that was never shown has no laid-out page yet: use the size it will open with.
  const QWidget* seite = seiten_->currentWidget();
  if (seite->testAttribute(Qt::WA_WState_Created) && seite->isVisible()) return seite->size();
  return QSizeF(940, 600);
}

void AnsichtFenster::Zeichnen(QPainter& p, const QRectF& rahmen) const {
  if (AktuelleSeite() == Seite::Grundriss)
    ZeichneGrundriss(p, rahmen, grundriss_, auswiegung_, wirbelgitter_->Marke());
  else
    ZeichneProfil(p, rahmen, profil_);
}

QImage AnsichtFenster::Bild(qreal dichte) const {
  const QSizeF groesse = Bildgroesse();
  QImage bild((groesse * dichte).toSize(), QImage::Format_ARGB32_Premultiplied);
  bild.setDevicePixelRatio(dichte);
  bild.fill(Qt::white);
  QPainter p(&bild);
  Zeichnen(p, QRectF(QPointF(0, 0), groesse));
  return bild;
}

void AnsichtFenster::BildSpeichern() {
  DateiDialog dialog;
  dialog.filter = kBildFilter;
  dialog.filterIndex = 1;
  dialog.defaultExt = "png";
  dialog.dateiName = AktuelleSeite() == Seite::Grundriss ? "Grundriss" : "Profil";
  const auto wahl = dialoge_.SpeichernUnter(dialog);
  if (!wahl) return;
  Ausfuehren(dialoge_, [&] {
    BildSchreiben(wahl->pfad, FormatFuer(*wahl), Bildgroesse(),
                  [this](QPainter& p, const QRectF& r) { Zeichnen(p, r); });
  });
}

}  // namespace tarolin
