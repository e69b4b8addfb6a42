#include "view/wirbelgitter_tafel.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <numbers>

#include "core/zahlen.h"
#include "view/farben.h"
#include "widgets/aussehen.h"
#include "widgets/ergebnis_feld.h"
#include "widgets/lauf_stand.h"
#include "widgets/zahlen_feld.h"

namespace tarolin {

namespace {

QString Dezimaltext(Real wert, int dezimalen) {
  return QString::fromStdString(FormatFixed(wert, 0, dezimalen));
}

QString Mm(Real wert) {
  return Dezimaltext(wert, 1) + QString::fromUtf8(" mm");
}

constexpr char kNeutralpunkteAb[] = "Neutralpunkte in mm hinter der Vorderkante der Flügelwurzel:";
// The most rows the figures take (a model with tail): the panel keeps their height throughout,
// so the drawing above keeps its size when a message replaces them.
constexpr int kHoechsteZeilen = 8;

}  // namespace

std::vector<std::pair<QString, QString>> WirbelgitterZeilen(const Grundriss& g,
                                                            const WirbelgitterErgebnis& e) {
  std::vector<std::pair<QString, QString>> z;
  const auto zeile = [&z](const char* titel, const QString& wert) {
    z.emplace_back(QString::fromUtf8(titel), wert);
  };
  if (g.mitLeitwerk) {
    zeile("nach Schenk", Mm(g.npSchenk));
    zeile("nach Altenkirch", Mm(g.npAltenkirch));
    zeile("nach Russow", Mm(g.npRussow));
  } else {
    zeile("Neutralpunkt des Flügels", Mm(g.npF));
  }
  if (!e.Ok()) {
    zeile("Wirbelgitter", QString::fromUtf8("keine Werte."));
    return z;
  }
  const WirbelgitterWerte& w = e.werte;
  zeile("Wirbelgitter",
        Mm(w.neutralpunkt) + QString::fromUtf8(" (bei %1 % der mittleren Flügeltiefe)")
                                 .arg(Dezimaltext(w.neutralpunktProzent, 1)));
  zeile("Auftriebsanstieg des Modells",
        QString::fromUtf8("%1 je rad (%2 je Grad)")
            .arg(Dezimaltext(w.anstiegModell, 3),
                 Dezimaltext(w.anstiegModell * std::numbers::pi / 180, 4)));
  if (w.abwindGradient) zeile("Abwindgradient am Leitwerk", Dezimaltext(*w.abwindGradient, 3));
  if (const auto m = WirbelgitterMarkeVon(g, e))
    zeile("Schwerpunkt nach dem Wirbelgitter (Umriss)",
          QString::fromUtf8("%1 bis %2 mm (%3 bis %4 % vor seinem NP)")
              .arg(Dezimaltext(m->vorn, 1), Dezimaltext(m->hinten, 1))
              .arg(m->vornProzent)
              .arg(m->hintenProzent));
  // What the solver used: its lattices and whether the result was extrapolated from them.
  zeile("Gitter", QString::fromStdString(e.verfahren));
  return z;
}

WirbelgitterTafel::WirbelgitterTafel(LaufStand& lauf, QWidget* parent)
    : QWidget(parent), lauf_(lauf) {
  setObjectName("Wirbelgitter");
  setAutoFillBackground(true);
  hoehe_ = new ZahlenFeld(QString::fromUtf8(kLeitwerksHoeheName), this);
  hoehe_->setObjectName("Leitwerkshoehe");
  hoehe_->setMaximumWidth(110);
  hoehe_->setText(QString::fromStdString(FormatFixed(lauf_.Zusatz().leitwerksHoehe, 0, 1)));
  connect(hoehe_, &QLineEdit::textChanged, this, [this] {
    ModellZusatz zusatz = lauf_.Zusatz();
    zusatz.leitwerksHoehe = static_cast<float>(hoehe_->Wert());
    lauf_.ZusatzSetzen(zusatz);
  });

  ueberschrift_ = new QLabel(this);
  ueberschrift_->setObjectName("WirbelgitterUeberschrift");
  ueberschrift_->setWordWrap(true);
  werteRaster_ = new QGridLayout;
  werteRaster_->setHorizontalSpacing(6);
  werteRaster_->setVerticalSpacing(1);
  werteRaster_->setColumnStretch(1, 1);
  for (int i = 0; i < kHoechsteZeilen; ++i) {
    auto* feld = new ErgebnisFeld(QString(), this);
    feld->setWordWrap(true);
    feld->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    feld->Beschriftung()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    feld->Beschriftung()->setWordWrap(true);
    werteRaster_->addWidget(feld->Beschriftung(), i, 0);
    werteRaster_->addWidget(feld, i, 1);
    werte_.push_back(feld);
  }
  werteRaster_->setRowStretch(kHoechsteZeilen, 1);

  meldung_ = new QLabel(this);
  meldung_->setObjectName("WirbelgitterMeldung");
  meldung_->setWordWrap(true);
  meldung_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Farbe(meldung_, QPalette::WindowText, QColor(kRot));
  meldung_->hide();
  grenzen_ = new QLabel(QString::fromUtf8(kWirbelgitterGrenzen), this);
  grenzen_->setObjectName("WirbelgitterGrenzen");
  grenzen_->setWordWrap(true);
  grenzen_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* titel = new QLabel(QString::fromUtf8("Wirbelgitter"), this);
  QFont fett = titel->font();
  fett.setBold(true);
  titel->setFont(fett);
  Farbe(titel, QPalette::WindowText, QColor(farben::kWirbelgitter));

  auto* feldName =
      new QLabel(QString::fromUtf8(kLeitwerksHoeheName) + QString::fromUtf8(" (mm):"), this);
  feldName->setObjectName("LeitwerkshoeheBeschriftung");
  feldName->setBuddy(hoehe_);
  feldName->setWordWrap(true);
  // The field's caption and the limits need room to read in a few lines.
  feldName->setMinimumWidth(220);
  grenzen_->setMinimumWidth(220);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(titel);
  rechts->addWidget(feldName);
  rechts->addWidget(hoehe_);
  rechts->addWidget(grenzen_, 1);
  auto* links = new QVBoxLayout;
  links->addWidget(ueberschrift_);
  links->addLayout(werteRaster_);
  links->addWidget(meldung_);
  links->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 4, 8, 4);
  layout->addLayout(links, 3);
  layout->addLayout(rechts, 2);

  connect(&lauf_, &LaufStand::Geaendert, this, [this] { Anzeigen(); });
  Anzeigen();
}

void WirbelgitterTafel::Anzeigen() {
  const GrundrissStand& stand = lauf_.Stand();
  const std::optional<WirbelgitterErgebnis>& ergebnis = lauf_.Wirbelgitter();
  hoehe_->setEnabled(stand.letzter && stand.letzter->mitLeitwerk);
  grenzen_->setText(QString::fromUtf8(stand.letzter && !stand.letzter->mitLeitwerk
                                          ? kWirbelgitterGrenzenNurfluegel
                                          : kWirbelgitterGrenzen));
  // The extras' height into the field, unless the field already says it (while typing "8." the
  // field must keep its point).
  const float hoehe = lauf_.Zusatz().leitwerksHoehe;
  if (hoehe_->text().isEmpty() ? hoehe != 0 : static_cast<float>(hoehe_->Wert()) != hoehe) {
    const QSignalBlocker still(hoehe_);
    hoehe_->setText(QString::fromStdString(FormatFixed(hoehe, 0, 1)));
  }

  marke_.reset();
  std::vector<std::pair<QString, QString>> zeilen;
  if (!stand.letzter || !ergebnis) {
    ueberschrift_->setText(
        QString::fromUtf8("Noch keine Rechnung: Die Werte des Wirbelgitters "
                          "erscheinen nach \u201eRechnen\u201c."));
  } else {
    ueberschrift_->setText(QString::fromUtf8(kNeutralpunkteAb));
    marke_ = WirbelgitterMarkeVon(*stand.letzter, *ergebnis);
    zeilen = WirbelgitterZeilen(*stand.letzter, *ergebnis);
  }
  for (std::size_t i = 0; i < werte_.size(); ++i) {
    ErgebnisFeld* feld = werte_[i];
    const bool da = i < zeilen.size();
    feld->SetzeTitel(da ? zeilen[i].first : QString());
    feld->SetzeWert(da ? zeilen[i].second : QString());
  }
  const bool fehler = ergebnis && !ergebnis->Ok();
  meldung_->setText(fehler ? QString::fromStdString(ergebnis->fehler) : QString());
  meldung_->setVisible(fehler);
}

}  // namespace tarolin
