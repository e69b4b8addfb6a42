#include "view/ansicht_fenster.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

#include "core/fehlerbericht.h"
#include "language/uebersetzung.h"
#include "lauf/lauf_stand.h"
#include "view/band_szene.h"
#include "view/bild_datei.h"
#include "view/draufsicht.h"
#include "view/ente_szene.h"
#include "view/grundriss_szene.h"
#include "view/profil_szene.h"
#include "view/wirbelgitter_tafel.h"
#include "view/zeichnung.h"

namespace tarolin {

namespace {

// The CG of the flying-wing design, where the published run has one.
std::optional<Real> Auslegung(const LaufStand& lauf) {
  const auto& n = lauf.Nurfluegel();
  if (!n || !n->ergebnis.Ok()) return std::nullopt;
  return n->ergebnis.schwerpunkt;
}

// The least height of the top view's drawing above the lattice's panel, px.
constexpr int kZeichnungHoehe = 220;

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

// The top view gives each label column at most a third of the drawing's width, and its two
// caption lines run across the whole width: the least width at which neither is cut.
qreal GrundrissMindestBreite(const GrundrissSzene& s, const QFont& grund) {
  const qreal spalte = std::max(Spaltenbreite(grund, s.links), Spaltenbreite(grund, s.rechts));
  const QFontMetricsF klein(Schrift(grund, kSchriftKlein));
  qreal breite = 3 * spalte;
  for (const QString& kopf : s.kopf) breite = std::max(breite, klein.horizontalAdvance(kopf));
  return breite + 2 * kRand + 4;
}

// The airfoil view's legend runs along one line: the least width that holds it and the
// captions under it.
qreal ProfilMindestBreite(const ProfilSzene& s, const QFont& grund) {
  const QFontMetricsF fm(Schrift(grund, kSchriftKlein));
  qreal breite = 0;
  for (const auto& l : s.legende)
    breite = std::max(breite, l.textLage.x() + fm.horizontalAdvance(l.text) - s.rahmen.left());
  for (const auto& [feld, text] : s.fuss)
    breite = std::max(breite, feld.left() + fm.horizontalAdvance(text) - s.rahmen.left());
  return breite + kRand + 4;
}

}  // namespace

AnsichtFenster::AnsichtFenster(Dialogs& dialoge, LaufStand& lauf, QWidget* parent)
    : WerkzeugFenster(parent), dialoge_(dialoge), lauf_(lauf) {
  setWindowTitle(Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Grundriss und Profil")));
  setObjectName("AnsichtFenster");
  // The drawing stands above the lattice's panel, with the panel's marks.
  grundrissSeite_ = new Leinwand([this](QPainter& p, const QRectF& r) {
    QRectF zeichnung = r;
    zeichnung.setBottom(wirbelgitter_->isVisible() ? wirbelgitter_->y() : r.bottom());
    ZeichneGrundriss(p, zeichnung, lauf_.Stand(), lauf_.Auswiegung(), wirbelgitter_->Marke(),
                     Auslegung(lauf_));
  });
  profilSeite_ = new Leinwand(
      [this](QPainter& p, const QRectF& r) { ZeichneProfil(p, r, lauf_.ProfilDatei()); });
  grundrissSeite_->setObjectName("Grundriss");
  wirbelgitter_ = new WirbelgitterTafel(lauf, grundrissSeite_);
  auto* unten = new QVBoxLayout(grundrissSeite_);
  unten->setContentsMargins(0, 0, 0, 0);
  unten->addStretch(1);
  unten->addWidget(wirbelgitter_);
  profilSeite_->setObjectName("Profil");
  seiten_ = new QTabWidget(this);
  seiten_->addTab(grundrissSeite_, Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Grundriss")));
  seiten_->addTab(profilSeite_, Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Profil")));
  speichern_ = new QPushButton(Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Bild speichern …")), this);
  speichern_->setObjectName("BildSpeichern");
  connect(speichern_, &QPushButton::clicked, this, [this] { BildSpeichern(); });

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(speichern_);
  auto* layout = new QVBoxLayout(Inhalt());
  layout->addWidget(seiten_, 1);
  layout->addLayout(knoepfe);

  // The panel connected first, so the marks are new when the page repaints.
  connect(&lauf, &LaufStand::Geaendert, this, [this] {
    BandBeschreiben();
    MindestBreiteSetzen();
    grundrissSeite_->update();
    profilSeite_->update();
  });
  BandBeschreiben();
  MindestBreiteSetzen();
  resize(sizeHint().expandedTo(QSize(960, 860)));
}

void AnsichtFenster::BandBeschreiben() {
  // The strip is painted: a screen reader hears its figures as the page's description.
  grundrissSeite_->setAccessibleName(Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Grundriss")));
  grundrissSeite_->setAccessibleDescription(
      lauf_.Empfohlen() ? BandStreifenText(*lauf_.Empfohlen(), lauf_.Auswiegung()) : QString());
}

void AnsichtFenster::MindestBreiteSetzen() {
  const QRectF probe(0, 0, 2000, 600);
  const QFont& schrift = grundrissSeite_->font();
  const auto grundriss = [&](const AuswiegeErgebnis& auswiegung) {
    return GrundrissMindestBreite(DraufsichtVon(lauf_.Stand(), probe, schrift, auswiegung,
                                                wirbelgitter_->Marke(), Auslegung(lauf_))
                                      .grundriss,
                                  schrift);
  };
  // The weighing's labels are measured at a fixed width of number (a sign and four places
  // before the point for the mass, three for places in mm), not at their values: the window keeps
  // its width while the weighing changes with every key. A larger value runs under the drawing's
  // edge, as the scene allows.
  AuswiegeErgebnis breit;
  breit.messung = Schwerpunktmessung{9999.9f, -999.9f};
  breit.ballast = Ballast{-999.9f, 9999.9f, 9999.9f};
  qreal breite = grundriss(breit);
  // The captions of every kind of model too (a canard's are the longest): the window keeps its
  // width when the model's kind changes.
  const QFontMetricsF klein(Schrift(schrift, kSchriftKlein));
  for (const char* kopf : {kEnteKopf, kKeinBereichKopf})
    breite = std::max(breite, klein.horizontalAdvance(Uebersetzt(kopf)) + 2 * kRand + 4);
  // Once shown it keeps its size: a longer label runs under the drawing's edge, as the scene
  // allows, rather than pushing the window off the screen.
  if (isVisible()) breite = std::min(breite, static_cast<qreal>(grundrissSeite_->width()));
  const qreal profil = ProfilMindestBreite(
      ProfilSzeneVon(lauf_.ProfilDatei(), probe, profilSeite_->font()), profilSeite_->font());
  grundrissSeite_->setMinimumWidth(static_cast<int>(std::ceil(breite)));
  profilSeite_->setMinimumWidth(static_cast<int>(std::ceil(profil)));
  // Room for the drawing above the lattice's panel, which keeps its full height.
  grundrissSeite_->setMinimumHeight(wirbelgitter_->minimumSizeHint().height() + kZeichnungHoehe);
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
    ZeichneGrundriss(p, rahmen, lauf_.Stand(), lauf_.Auswiegung(), wirbelgitter_->Marke(),
                     Auslegung(lauf_));
  else
    ZeichneProfil(p, rahmen, lauf_.ProfilDatei());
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
  // The proposed name in the user's language, as the tab says.
  dialog.dateiName =
      Uebersetzt(AktuelleSeite() == Seite::Grundriss ? "Grundriss" : "Profil").toStdString();
  const auto wahl = dialoge_.SpeichernUnter(dialog);
  if (!wahl) return;
  Ausfuehren(dialoge_, [&] {
    BildSchreiben(wahl->pfad, FormatFuer(*wahl), Bildgroesse(),
                  [this](QPainter& p, const QRectF& r) { Zeichnen(p, r); });
  });
}

}  // namespace tarolin
