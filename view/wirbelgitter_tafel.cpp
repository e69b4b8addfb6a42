#include "view/wirbelgitter_tafel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <cmath>
#include <numbers>
#include <type_traits>

#include "core/empfehlung.h"
#include "core/texte.h"
#include "core/zahlen.h"
#include "language/uebersetzung.h"
#include "lauf/lauf_stand.h"
#include "widgets/ergebnis_feld.h"
#include "widgets/form_bauer.h"
#include "widgets/zahlen_feld.h"

namespace tarolin {

namespace {

QString Dezimaltext(Real wert, int dezimalen) {
  return QString::fromStdString(FormatFixed(wert, 0, dezimalen));
}

std::string Dezimal(Real wert, int dezimalen) {
  return FormatFixed(wert, 0, dezimalen);
}

// A row's value from a German template; the result field shows it in the user's language.
QString Gefuellt(const char* vorlage, std::initializer_list<std::string_view> werte) {
  return QString::fromStdString(Einsetzen(vorlage, werte));
}

QString Mm(Real wert) {
  return Dezimaltext(wert, 1) + QString::fromUtf8(" mm");
}

QString Winkeltext(Real wert) {
  return Dezimaltext(wert, 1);
}

QString Flaechentext(double mm2) {
  return Dezimaltext(mm2 / 10000, 2) + QString::fromUtf8(" dm²");
}

constexpr char kNeutralpunkteAb[] =
    QT_TRANSLATE_NOOP("Tarolin", "Neutralpunkte in mm hinter der Vorderkante der Flügelwurzel:");
// The most rows the figures take (a model with a V-tail and a warning); rows without a figure
// are hidden.
constexpr int kHoechsteZeilen = 16;

// The typed value of a field, or why there is none: no number, or beyond the extras' limits
// (core/modell_zusatz.h). An empty field is 0, as in the main window.
struct Eingabe {
  double wert = 0;
  QString fehler;
};
Eingabe FeldLesen(const ZahlenFeld* feld, const ZusatzGrenze& grenze,
                  const std::string& teil = {}) {
  const std::optional<Real> zahl = feld->Zahl();
  if (!zahl) return {0, QString::fromStdString(ZusatzKeineZahl(grenze, teil))};
  const double wert = static_cast<double>(*zahl);
  if (std::string f = ZusatzPruefen(grenze, wert, teil); !f.empty())
    return {0, QString::fromStdString(f)};
  return {wert, {}};
}

}  // namespace

std::vector<std::pair<QString, QString>> WirbelgitterZeilen(const Grundriss& g,
                                                            const WirbelgitterErgebnis& e,
                                                            double vWinkelLeitwerk) {
  std::vector<std::pair<QString, QString>> z;
  const auto zeile = [&z](const char* titel, const QString& wert) {
    z.emplace_back(QString::fromUtf8(titel), wert);
  };
  const Modellart art = ModellartVon(g);
  if (art == Modellart::MitLeitwerk) {
    zeile(QT_TRANSLATE_NOOP("Tarolin", "nach Schenk"), Mm(g.npSchenk));
    zeile(QT_TRANSLATE_NOOP("Tarolin", "nach Altenkirch"), Mm(g.npAltenkirch));
    zeile(QT_TRANSLATE_NOOP("Tarolin", "nach Russow"), Mm(g.npRussow));
  } else {
    zeile(QT_TRANSLATE_NOOP("Tarolin", "Neutralpunkt des Flügels"), Mm(g.npF));
  }
  if (art == Modellart::Ente)
    zeile(QT_TRANSLATE_NOOP("Tarolin", "Bauart"),
          Gefuellt(QT_TRANSLATE_NOOP("Tarolin", "Ente, das Leitwerk vor dem Flügel (ab %1 mm)"),
                   {Dezimal(g.abstand, 1)}));
  if (!e.Ok()) {
    zeile(QT_TRANSLATE_NOOP("Tarolin", "Wirbelgitter"),
          QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "keine Werte.")));
    return z;
  }
  const WirbelgitterWerte& w = e.werte;
  zeile(QT_TRANSLATE_NOOP("Tarolin", "Wirbelgitter"),
        Gefuellt(QT_TRANSLATE_NOOP("Tarolin", "%1 mm (bei %2 % der mittleren Flügeltiefe)"),
                 {Dezimal(w.neutralpunkt, 1), Dezimal(w.neutralpunktProzent, 1)}));
  // The band's member at the efficiency bound, and in one line how it is found.
  if (art != Modellart::Nurfluegel && g.npWirbelgitterBeiEta && g.etaUntergrenze < 1)
    z.emplace_back(
        QString::fromStdString(WirbelgitterBeiEtaBezeichnung(g.etaUntergrenze)),
        Gefuellt(QT_TRANSLATE_NOOP("Tarolin",
                                   "%1 mm (Leitwerkslast × η, aus den Flächenlasten des Gitters)"),
                 {Dezimal(*g.npWirbelgitterBeiEta, 1)}));
  // The band, the recommended range of every window measured from its front end, the methods
  // left beside it, and a CG of the main window behind the lattice's neutral point.
  const Empfehlung empfehlung = EmpfehlungVon(g);
  zeile(QT_TRANSLATE_NOOP("Tarolin", "Neutralpunktband"),
        QString::fromStdString(BandSatz(empfehlung.band)));
  if (const auto& b = empfehlung.bereich)
    zeile(QT_TRANSLATE_NOOP("Tarolin", "Empfohlener Schwerpunkt"),
          Gefuellt(QT_TRANSLATE_NOOP("Tarolin", "%1 bis %2 mm (%3 bis %4 % vor dem %5)"),
                   {Dezimal(b->vorn, 1), Dezimal(b->hinten, 1), std::to_string(b->vornProzent),
                    std::to_string(b->hintenProzent), empfehlung.npName}));
  if (!empfehlung.daneben.empty())
    zeile(QT_TRANSLATE_NOOP("Tarolin", "Nicht im Band"),
          QString::fromUtf8(
              QT_TRANSLATE_NOOP("Tarolin", "Schenk, Altenkirch, Russow (ohne V-Winkel, V-Form)")));
  if (!empfehlung.warnung.empty())
    zeile(QT_TRANSLATE_NOOP("Tarolin", "Achtung"), QString::fromStdString(empfehlung.warnung));
  zeile(QT_TRANSLATE_NOOP("Tarolin", "Auftriebsanstieg des Modells"),
        Gefuellt(
            QT_TRANSLATE_NOOP("Tarolin", "%1 je rad (%2 je Grad)"),
            {Dezimal(w.anstiegModell, 3), Dezimal(w.anstiegModell * std::numbers::pi / 180, 4)}));
  if (e.ente) {
    if (w.aufwindFluegel)
      zeile(QT_TRANSLATE_NOOP("Tarolin", "Aufwindgradient am Flügel"),
            Dezimaltext(*w.aufwindFluegel, 3));
  } else if (w.abwindGradient) {
    zeile(QT_TRANSLATE_NOOP("Tarolin", "Abwindgradient am Leitwerk"),
          Dezimaltext(*w.abwindGradient, 3));
  }
  // A V-tail against the flat tail it replaces: its own lift slope in the model (referred to
  // its area along the surface) and the flat area of the projected-area rule.
  if (vWinkelLeitwerk > 0 && w.anstiegLeitwerk && e.leitwerkFlaeche && e.leitwerkFlaecheFlach) {
    zeile(QT_TRANSLATE_NOOP("Tarolin", "Auftriebsanstieg des V-Leitwerks"),
          Gefuellt(QT_TRANSLATE_NOOP("Tarolin", "%1 je rad (auf seine Fläche)"),
                   {Dezimal(*w.anstiegLeitwerk, 3)}));
    zeile(QT_TRANSLATE_NOOP("Tarolin", "Leitwerksfläche projiziert (× cos²)"),
          Gefuellt(QT_TRANSLATE_NOOP("Tarolin", "%1 eben statt %2 als V-Leitwerk (%3°)"),
                   {Flaechentext(*e.leitwerkFlaecheFlach).toStdString(),
                    Flaechentext(*e.leitwerkFlaeche).toStdString(),
                    Winkeltext(vWinkelLeitwerk).toStdString()}));
  }
  if (const auto m = WirbelgitterMarkeVon(g, e))
    zeile(QT_TRANSLATE_NOOP("Tarolin", "Schwerpunkt nach dem Wirbelgitter (Umriss)"),
          Gefuellt(QT_TRANSLATE_NOOP("Tarolin", "%1 bis %2 mm (%3 bis %4 % vor seinem NP)"),
                   {Dezimal(m->vorn, 1), Dezimal(m->hinten, 1), std::to_string(m->vornProzent),
                    std::to_string(m->hintenProzent)}));
  // What the solver used: its lattices and whether the result was extrapolated from them.
  zeile(QT_TRANSLATE_NOOP("Tarolin", "Gitter"), QString::fromStdString(e.verfahren));
  return z;
}

WirbelgitterTafel::WirbelgitterTafel(LaufStand& lauf, QWidget* parent)
    : QWidget(parent), lauf_(lauf) {
  setObjectName("Wirbelgitter");
  setAutoFillBackground(true);
  const auto uebernehmen = [this] { WinkelUebernehmen(); };

  // Left: the figures, one result per row (captions in a column), and the solver's message.
  FormBauer werte(this, 3);
  werte.Raster()->setVerticalSpacing(1);
  werte.Raster()->setColumnStretch(1, 1);
  werte.Ueberschrift(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Wirbelgitter")));
  ueberschrift_ = werte.Satz(QString());
  ueberschrift_->setObjectName("WirbelgitterUeberschrift");
  for (int i = 0; i < kHoechsteZeilen; ++i) {
    ErgebnisFeld* feld = werte.Ergebnis(QString(), 0, 2);
    feld->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    feld->Beschriftung()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    feld->Beschriftung()->setWordWrap(true);
    werte_.push_back(feld);
    werte.NaechsteZeile();
  }
  meldung_ = werte.Meldung(
      QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Meldung des Wirbelgitters")), false);
  meldung_->setObjectName("WirbelgitterMeldung");
  meldung_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  werte.Raster()->setRowStretch(werte.Zeile(), 1);

  // Right: the inputs, each written into the extras on every key, and the method's limits.
  FormBauer eingaben(this, 4);
  eingaben.Raster()->setVerticalSpacing(3);
  hoeheGezeigt_ = lauf_.Zusatz().leitwerksHoehe;
  vWinkelGezeigt_ = lauf_.Zusatz().vWinkelLeitwerk;
  vFormGezeigt_ = lauf_.Zusatz().vForm;
  etaGezeigt_ = lauf_.Zusatz().etaUntergrenze;
  hoehe_ = eingaben.Feld(QString::fromUtf8(kLeitwerksHoeheName), 0, "mm", {});
  hoehe_->setObjectName("Leitwerkshoehe");
  hoehe_->setText(FeldText(hoeheGezeigt_, 1));
  eingaben.NaechsteZeile();
  vWinkel_ = eingaben.Feld(QString::fromUtf8(kVWinkelName), 0, QString::fromUtf8("°"), {});
  vWinkel_->setObjectName("VWinkelLeitwerk");
  vWinkel_->setText(FeldText(vWinkelGezeigt_, 1));
  eingaben.NaechsteZeile();
  for (std::size_t i = 0; i < vForm_.size(); ++i) {
    vForm_[i] =
        eingaben.Feld(QString::fromUtf8(kVFormName).arg(i + 1), 0, QString::fromUtf8("°"), {});
    vForm_[i]->setObjectName(QString("VForm%1").arg(i + 1));
    vForm_[i]->setText(FeldText(vFormGezeigt_[i], 1));
    eingaben.NaechsteZeile();
  }
  eta_ = eingaben.Feld(QString::fromUtf8(kEtaUntergrenzeName), 0,
                       Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "bis 1")), {});
  eta_->setObjectName("EtaUntergrenze");
  eta_->setText(QString::fromStdString(FormatFixed(etaGezeigt_, 0, 2)));
  eingaben.NaechsteZeile();
  // Connected after the first texts: setting them writes nothing.
  for (ZahlenFeld* feld : {hoehe_, vWinkel_, eta_})
    connect(feld, &QLineEdit::textChanged, this, uebernehmen);
  for (ZahlenFeld* feld : vForm_) connect(feld, &QLineEdit::textChanged, this, uebernehmen);
  grenzen_ = eingaben.Satz(QString::fromUtf8(kWirbelgitterGrenzen));
  grenzen_->setObjectName("WirbelgitterGrenzen");
  grenzen_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The limits need room to read in a few lines.
  grenzen_->setMinimumWidth(220);
  eingaben.Raster()->setRowStretch(eingaben.Zeile(), 1);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 4, 8, 4);
  layout->addLayout(werte.Raster(), 2);
  layout->addLayout(eingaben.Raster(), 1);

  connect(&lauf_, &LaufStand::Geaendert, this, [this] { Anzeigen(); });
  Anzeigen();
}

void WirbelgitterTafel::HoeheAnpassen() {
  // Wrapped lines need more height than the rows' hint: at least what the texts take at the
  // panel's width, once it has the width of its window (before, any width is a guess).
  if (isVisible() && layout()->hasHeightForWidth()) {
    setMinimumHeight(layout()->totalHeightForWidth(width()));
    // At once, not at the next turn of the event loop: no row is ever drawn cut.
    if (parentWidget() && parentWidget()->layout()) parentWidget()->layout()->activate();
  }
}

void WirbelgitterTafel::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  HoeheAnpassen();
}

void WirbelgitterTafel::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  HoeheAnpassen();
}

void WirbelgitterTafel::WinkelUebernehmen() {
  const int trapeze = lauf_.Stand().letzter ? lauf_.Stand().letzter->fluegel.anzahl : 0;
  ModellZusatz zusatz = lauf_.Zusatz();
  QString fehler;
  const auto lesen = [&fehler](const ZahlenFeld* feld, const ZusatzGrenze& grenze, auto& ziel,
                               const std::string& teil = {}) {
    const Eingabe e = FeldLesen(feld, grenze, teil);
    if (fehler.isEmpty()) fehler = e.fehler;
    if (e.fehler.isEmpty()) ziel = static_cast<std::remove_reference_t<decltype(ziel)>>(e.wert);
  };
  lesen(hoehe_, kLeitwerksHoeheGrenze, zusatz.leitwerksHoehe);
  lesen(vWinkel_, kVWinkelGrenze, zusatz.vWinkelLeitwerk);
  // The fields past the wing's trapezoids are shut and keep what the extras hold.
  for (int i = 0; i < trapeze && i < static_cast<int>(vForm_.size()); ++i)
    lesen(vForm_[i], kVFormGrenze, zusatz.vForm[i], std::to_string(i + 1));
  // A flying wing has no tail to weigh: its field is shut and keeps what the extras hold.
  if (lauf_.Art() != Modellart::Nurfluegel)
    lesen(eta_, kEtaUntergrenzeGrenze, zusatz.etaUntergrenze);
  eingabeFehler_ = fehler;
  if (!eingabeFehler_.isEmpty()) {
    Anzeigen();  // the extras keep their angles, and so the fields keep the typed text
    return;
  }
  hoeheGezeigt_ = zusatz.leitwerksHoehe;
  vWinkelGezeigt_ = zusatz.vWinkelLeitwerk;
  vFormGezeigt_ = zusatz.vForm;
  etaGezeigt_ = zusatz.etaUntergrenze;
  if (!(zusatz == lauf_.Zusatz()))
    lauf_.ZusatzSetzen(zusatz);  // Geaendert shows the new figures
  else
    Anzeigen();
}

void WirbelgitterTafel::WinkelZeigen() {
  const ModellZusatz& zusatz = lauf_.Zusatz();
  if (zusatz.leitwerksHoehe == hoeheGezeigt_ && zusatz.vWinkelLeitwerk == vWinkelGezeigt_ &&
      zusatz.vForm == vFormGezeigt_ && zusatz.etaUntergrenze == etaGezeigt_)
    return;
  // New values from elsewhere: into every field that does not already say them (while typing
  // "5." the field keeps its point), and a typing error before them is void.
  const auto setzen = [](ZahlenFeld* feld, float wert) {
    const std::optional<Real> zahl = feld->Zahl();
    if (zahl && static_cast<float>(*zahl) == wert) return;
    const QSignalBlocker still(feld);
    feld->setText(FeldText(wert, 1));
  };
  setzen(hoehe_, zusatz.leitwerksHoehe);
  setzen(vWinkel_, zusatz.vWinkelLeitwerk);
  for (std::size_t i = 0; i < vForm_.size(); ++i) setzen(vForm_[i], zusatz.vForm[i]);
  if (const std::optional<Real> zahl = eta_->Zahl();
      !zahl || static_cast<double>(*zahl) != zusatz.etaUntergrenze) {
    const QSignalBlocker still(eta_);
    eta_->setText(QString::fromStdString(FormatFixed(zusatz.etaUntergrenze, 0, 2)));
  }
  etaGezeigt_ = zusatz.etaUntergrenze;
  hoeheGezeigt_ = zusatz.leitwerksHoehe;
  vWinkelGezeigt_ = zusatz.vWinkelLeitwerk;
  vFormGezeigt_ = zusatz.vForm;
  eingabeFehler_.clear();
}

void WirbelgitterTafel::Anzeigen() {
  const GrundrissStand& stand = lauf_.Stand();
  const std::optional<WirbelgitterErgebnis>& gerechnet = lauf_.Wirbelgitter();
  const bool nurfluegel = stand.letzter && lauf_.Art() == Modellart::Nurfluegel;
  const bool ente = stand.letzter && lauf_.Art() == Modellart::Ente;
  hoehe_->setEnabled(stand.letzter && !nurfluegel);
  vWinkel_->setEnabled(stand.letzter && !nurfluegel);
  eta_->setEnabled(stand.letzter && !nurfluegel);
  const int trapeze = stand.letzter ? stand.letzter->fluegel.anzahl : 0;
  for (int i = 0; i < static_cast<int>(vForm_.size()); ++i) vForm_[i]->setEnabled(i < trapeze);
  grenzen_->setText(Uebersetzt(nurfluegel ? kWirbelgitterGrenzenNurfluegel
                               : ente     ? kWirbelgitterGrenzenEnte
                                          : kWirbelgitterGrenzen));
  WinkelZeigen();

  // Angles that cannot be used: their message instead of the lattice's figures.
  std::optional<WirbelgitterErgebnis> ergebnis = gerechnet;
  if (ergebnis && !eingabeFehler_.isEmpty()) {
    ergebnis = WirbelgitterErgebnis{};
    ergebnis->fehler = eingabeFehler_.toStdString();
  }
  marke_.reset();
  std::vector<std::pair<QString, QString>> zeilen;
  if (!stand.letzter || !ergebnis) {
    ueberschrift_->setText(
        Uebersetzt(QT_TRANSLATE_NOOP("Tarolin",
                                     "Noch keine Rechnung: Die Werte des Wirbelgitters "
                                     "erscheinen nach „Rechnen“.")));
  } else {
    ueberschrift_->setText(Uebersetzt(kNeutralpunkteAb));
    marke_ = WirbelgitterMarkeVon(*stand.letzter, *ergebnis);
    zeilen = WirbelgitterZeilen(*stand.letzter, *ergebnis, lauf_.Zusatz().vWinkelLeitwerk);
  }
  for (std::size_t i = 0; i < werte_.size(); ++i) {
    ErgebnisFeld* feld = werte_[i];
    const bool da = i < zeilen.size();
    feld->SetzeTitel(da ? zeilen[i].first : QString());
    feld->SetzeWert(da ? zeilen[i].second : QString());
    // Rows without a figure take no room: the drawing above keeps what the panel leaves.
    feld->setVisible(da);
    feld->Beschriftung()->setVisible(da);
  }
  const bool fehler = ergebnis && !ergebnis->Ok();
  FormBauer::Melden(meldung_, fehler ? QString::fromStdString(ergebnis->fehler) : QString(), true);
  HoeheAnpassen();
  // The top view beneath draws the marks: it repaints with them (after a typing error there is
  // no new run to repaint it).
  if (parentWidget()) parentWidget()->update();
}

}  // namespace tarolin
