#include "view/wirbelgitter_tafel.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QValidator>
#include <numbers>

#include "core/eingaberegeln.h"
#include "core/zahlen.h"
#include "view/farben.h"
#include "view/wirbelgitter_eingabe.h"

namespace tarolin {

namespace {

QString Zahl(Real wert, int dezimalen) {
  return QString::fromStdString(FormatFixed(wert, 0, dezimalen));
}

QString Mm(Real wert) {
  return Zahl(wert, 1) + QString::fromUtf8(" mm");
}

// The number rule of the main window's fields, for typed and pasted text alike: only the
// characters of a number, and a "," becomes ".".
class ZahlenPruefer : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& text, int&) const override {
    for (QChar& c : text) {
      const char32_t erlaubt = ZahlenFilter(c.unicode());
      if (erlaubt == 0 || erlaubt == 8) return Invalid;
      c = QChar(static_cast<char16_t>(erlaubt));
    }
    return Acceptable;
  }
};

}  // namespace

QString WirbelgitterText(const Grundriss& g, const WirbelgitterErgebnis& e) {
  QStringList z;
  z << QString::fromUtf8("Neutralpunkte in mm hinter der Vorderkante der Flügelwurzel:");
  if (g.mitLeitwerk) {
    z << QString::fromUtf8("  nach Schenk: ") + Mm(g.npSchenk);
    z << QString::fromUtf8("  nach Altenkirch: ") + Mm(g.npAltenkirch);
    z << QString::fromUtf8("  nach Russow: ") + Mm(g.npRussow);
  } else {
    z << QString::fromUtf8("  Neutralpunkt des Flügels: ") + Mm(g.npF);
  }
  if (!e.Ok()) {
    z << QString::fromUtf8("  Wirbelgitter: keine Werte.");
    return z.join('\n');
  }
  const WirbelgitterWerte& w = e.werte;
  z << QString::fromUtf8("  Wirbelgitter: ") + Mm(w.neutralpunkt) +
           QString::fromUtf8(" (bei %1 % der mittleren Flügeltiefe)")
               .arg(Zahl(w.neutralpunktProzent, 1));
  z << QString::fromUtf8("Auftriebsanstieg des Modells: %1 je rad (%2 je Grad)")
           .arg(Zahl(w.anstiegModell, 3), Zahl(w.anstiegModell * std::numbers::pi / 180, 4));
  if (w.abwindGradient)
    z << QString::fromUtf8("Abwindgradient am Leitwerk: ") + Zahl(*w.abwindGradient, 3);
  if (const auto m = WirbelgitterMarkeVon(g, e))
    z << QString::fromUtf8(
             "Schwerpunkt nach dem Wirbelgitter (Umriss): %1 bis %2 mm (%3 bis "
             "%4 % vor seinem NP)")
             .arg(Zahl(m->vorn, 1), Zahl(m->hinten, 1))
             .arg(m->vornProzent)
             .arg(m->hintenProzent);
  // What the solver used: its lattices and whether the result was extrapolated from them.
  z << QString::fromStdString(e.verfahren);
  return z.join('\n');
}

WirbelgitterTafel::WirbelgitterTafel(QWidget* parent) : QWidget(parent) {
  setObjectName("Wirbelgitter");
  setAutoFillBackground(true);
  hoehe_ = new QLineEdit(QStringLiteral("0"), this);
  hoehe_->setObjectName("Leitwerkshoehe");
  hoehe_->setAccessibleName(QString::fromUtf8(kLeitwerksHoeheName));
  hoehe_->setValidator(new ZahlenPruefer(hoehe_));
  hoehe_->setMaximumWidth(110);
  connect(hoehe_, &QLineEdit::textChanged, this, [this] { Rechnen(); });

  werte_ = new QLabel(this);
  werte_->setObjectName("WirbelgitterWerte");
  werte_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  werte_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  werte_->setWordWrap(true);
  // As many lines as the figures of a model with tail take, so the drawing above keeps its
  // size when a message replaces them.
  werte_->setMinimumHeight(werte_->fontMetrics().lineSpacing() * 11);
  meldung_ = new QLabel(this);
  meldung_->setObjectName("WirbelgitterMeldung");
  meldung_->setWordWrap(true);
  meldung_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QPalette rot = meldung_->palette();
  rot.setColor(QPalette::WindowText, QColor(176, 0, 0));
  meldung_->setPalette(rot);
  meldung_->hide();
  auto* grenzen = new QLabel(QString::fromUtf8(kWirbelgitterGrenzen), this);
  grenzen->setObjectName("WirbelgitterGrenzen");
  grenzen->setWordWrap(true);
  grenzen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* titel = new QLabel(QString::fromUtf8("Wirbelgitter"), this);
  QFont fett = titel->font();
  fett.setBold(true);
  titel->setFont(fett);
  QPalette farbe = titel->palette();
  farbe.setColor(QPalette::WindowText, QColor(farben::kWirbelgitter));
  titel->setPalette(farbe);

  auto* feld = new QFormLayout;
  auto* feldName = new QLabel(QString::fromUtf8(kLeitwerksHoeheName) + QString::fromUtf8(" (mm):"));
  feldName->setBuddy(hoehe_);
  feldName->setWordWrap(true);
  feld->addRow(feldName, hoehe_);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(titel);
  rechts->addLayout(feld);
  rechts->addWidget(grenzen, 1);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 4, 8, 4);
  auto* links = new QVBoxLayout;
  links->addWidget(werte_);
  links->addWidget(meldung_);
  links->addStretch(1);
  layout->addLayout(links, 3);
  layout->addLayout(rechts, 2);
  Rechnen();
}

void WirbelgitterTafel::Setze(const GrundrissStand& stand) {
  grundriss_ = stand.letzter;
  hoehe_->setEnabled(grundriss_ && grundriss_->mitLeitwerk);
  Rechnen();
}

void WirbelgitterTafel::Rechnen() {
  ergebnis_.reset();
  marke_.reset();
  if (!grundriss_) {
    werte_->setText(
        QString::fromUtf8("Noch keine Rechnung: Die Werte des Wirbelgitters "
                          "erscheinen nach \u201eRechnen\u201c."));
  } else {
    const Real hoehe = ParseReal(hoehe_->text().toStdString());
    ergebnis_ = Wirbelgitter(WirbelgitterEingabe(*grundriss_, static_cast<double>(hoehe)));
    marke_ = WirbelgitterMarkeVon(*grundriss_, *ergebnis_);
    werte_->setText(WirbelgitterText(*grundriss_, *ergebnis_));
  }
  const bool fehler = ergebnis_ && !ergebnis_->Ok();
  meldung_->setText(fehler ? QString::fromStdString(ergebnis_->fehler) : QString());
  meldung_->setVisible(fehler);
  if (geaendert) geaendert();
}

}  // namespace tarolin
