#include "weighing/auswiege_fenster.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <utility>

#include "core/grundriss.h"
#include "core/zahlen.h"
#include "widgets/aussehen.h"
#include "widgets/ergebnis_feld.h"
#include "widgets/lauf_stand.h"
#include "widgets/zahlen_feld.h"

namespace tarolin {

namespace {

// Settings keys of the two support positions, kept as the texts the user typed.
constexpr char kSchluesselVorn[] = "Auswiegen/AuflageVorn";
constexpr char kSchluesselHinten[] = "Auswiegen/AuflageHinten";

constexpr char kRechnenZuerst[] = "erst nach \u201eRechnen\u201c im Hauptfenster";

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

QString MitEinheit(Real wert, const char* einheit) {
  return Text(FormatFixed(wert, 0, 1)) + QChar(' ') + QString::fromUtf8(einheit);
}

// A message line: named by what it is about, heard by its text.
void Melden(QLabel* label, const QString& text, bool fehler) {
  label->setText(text);
  label->setAccessibleDescription(text);
  Farbe(label, QPalette::WindowText, fehler ? QColor(kRot) : QColor(Qt::black));
}

QString BereichText(const GrundrissStand& stand) {
  if (!stand.letzter) return QString::fromUtf8(kRechnenZuerst);
  const Grundriss& g = *stand.letzter;
  const SchwerpunktBereich b = EmpfohlenerSchwerpunkt(g);
  QString text =
      Text(FormatFixed(std::min(b.vorn, b.hinten), 0, 1)) + QString::fromUtf8(" bis ") +
      MitEinheit(std::max(b.vorn, b.hinten), "mm") +
      QString::fromUtf8(g.mitLeitwerk ? ", NP nach Russow bei " : ", NP des Flügels bei ") +
      MitEinheit(b.neutralpunkt, "mm");
  if (stand.spaeterFehler)
    text += QString::fromUtf8(
        "\n(aus der letzten gelungenen Rechnung; die letzte brachte einen Fehler)");
  return text;
}

}  // namespace

AuswiegeFenster::AuswiegeFenster(const LaufStand& lauf, const QString& einstellungsDatei,
                                 QWidget* parent)
    : WerkzeugFenster(parent),
      lauf_(lauf),
      einstellungen_(
          einstellungsDatei.isEmpty()
              ? std::make_unique<QSettings>(QStringLiteral("Tarolin"), QStringLiteral("Tarolin"))
              : std::make_unique<QSettings>(einstellungsDatei, QSettings::IniFormat)) {
  setWindowTitle(QString::fromUtf8("Schwerpunkt auswiegen"));
  setObjectName(QStringLiteral("AuswiegeFenster"));
  setFont(Fensterschrift(10));
  setAutoFillBackground(true);
  Farbe(this, QPalette::Window, QColor(kSilber));

  auto* raster = new QGridLayout;
  raster->setHorizontalSpacing(8);
  raster->setVerticalSpacing(6);
  int zeile = 0;
  const auto ueberschrift = [&](const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), this);
    QFont schrift = Fensterschrift(13);
    schrift.setUnderline(true);
    label->setFont(schrift);
    Farbe(label, QPalette::WindowText, QColor(kBlau));
    raster->addWidget(label, zeile++, 0, 1, 7);
  };
  const auto hinweis = [&](const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), this);
    label->setWordWrap(true);
    raster->addWidget(label, zeile++, 0, 1, 7);
  };
  // Caption, field and unit in columns 3 × seite .. 3 × seite + 2.
  const auto feld = [&](const char* name, int seite, const char* einheit) {
    auto* titel = new QLabel(QString::fromUtf8(name) + QChar(':'), this);
    auto* edit = new ZahlenFeld(QString::fromUtf8(name), this);
    edit->setFixedWidth(80);
    titel->setBuddy(edit);
    raster->addWidget(titel, zeile, 3 * seite);
    raster->addWidget(edit, zeile, 3 * seite + 1);
    raster->addWidget(new QLabel(QString::fromUtf8(einheit), this), zeile, 3 * seite + 2);
    connect(edit, &ZahlenFeld::textChanged, this, [this] { Neuberechnen(); });
    return edit;
  };
  // Caption and value; the value spans the unit's column too (its text carries the unit).
  const auto ergebnis = [&](const char* name, int seite, int breite = 2) {
    auto* wert = new ErgebnisFeld(QString::fromUtf8(name), this);
    raster->addWidget(wert->Beschriftung(), zeile, 3 * seite);
    raster->addWidget(wert, zeile, 3 * seite + 1, 1, breite);
    return wert;
  };
  const auto meldung = [&](const char* name) {
    auto* label = new QLabel(this);
    label->setAccessibleName(QString::fromUtf8(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumHeight(2 * QFontMetrics(Fensterschrift(10)).lineSpacing());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    raster->addWidget(label, zeile++, 0, 1, 7);
    return label;
  };

  ueberschrift("Wiegen");
  hinweis(
      "Das Modell liegt auf zwei Auflagen, jede auf einer Waage. Lagen in mm hinter der "
      "Vorderkante der Flügelwurzel, davor negativ.");
  auflageVorn_ = feld("Auflage vorn", 0, "mm");
  waageVorn_ = feld("Waage vorn", 1, "g");
  ++zeile;
  auflageHinten_ = feld("Auflage hinten", 0, "mm");
  waageHinten_ = feld("Waage hinten", 1, "g");
  ++zeile;
  gesamtmasse_ = ergebnis("Gesamtmasse", 0);
  schwerpunkt_ = ergebnis("Schwerpunkt", 1);
  ++zeile;
  bereich_ = ergebnis("Empfohlener Bereich", 0, 5);
  ++zeile;
  lage_ = ergebnis("Lage zum Bereich", 0, 5);
  ++zeile;
  stabilitaet_ = ergebnis("Stabilitätsmaß", 0, 5);
  ++zeile;
  meldungWiegen_ = meldung("Meldung Wiegen");

  ueberschrift("Ballast");
  ziel_ = feld("Zielschwerpunkt", 0, "mm");
  ballastOrt_ = feld("Ballastort", 1, "mm");
  ++zeile;
  ballastMasse_ = ergebnis("Ballastmasse", 0);
  neueMasse_ = ergebnis("Neue Gesamtmasse", 1);
  ++zeile;
  meldungBallast_ = meldung("Meldung Ballast");
  // The units stay beside their fields; spare width goes to the right edge.
  raster->setColumnMinimumWidth(2, 36);
  raster->setColumnStretch(6, 1);

  uebernehmen_ = new QPushButton(QString::fromUtf8("In den Rechner übernehmen"), this);
  uebernehmen_->setObjectName(QStringLiteral("Uebernehmen"));  // text and tip follow the run
  connect(uebernehmen_, &QPushButton::clicked, this, [this] {
    if (!ergebnis_.messung) return;
    if (Nurfluegel())
      emit schwerpunktAnNurfluegel(ergebnis_.messung->schwerpunkt);
    else
      emit schwerpunktUebernehmen(ergebnis_.messung->schwerpunkt);
  });
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(uebernehmen_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(raster);
  layout->addStretch();
  layout->addLayout(knoepfe);

  // The stand is used again and again: its two positions come back, unless the stored text
  // is not a number text (edited by hand).
  for (auto [feld, schluessel] :
       {std::pair{auflageVorn_, kSchluesselVorn}, std::pair{auflageHinten_, kSchluesselHinten}}) {
    QString text = einstellungen_->value(QString::fromUtf8(schluessel)).toString();
    if (text.size() <= 32 && ZahlenText(text)) feld->setText(text);
    connect(feld, &ZahlenFeld::textChanged, this, [this, schluessel](const QString& t) {
      einstellungen_->setValue(QString::fromUtf8(schluessel), t);
    });
  }
  connect(&lauf_, &LaufStand::Geaendert, this, [this] {
    ZielVorgeben();
    Neuberechnen();
  });
  ZielVorgeben();
  Neuberechnen();
  resize(sizeHint().expandedTo(QSize(520, 0)));
}

AuswiegeFenster::~AuswiegeFenster() = default;

void AuswiegeFenster::ZielVorgeben() {
  // A target the user typed stays; an empty one or the previous default follows the run.
  QString vorgabe;
  if (const std::optional<Grundriss>& lauf = lauf_.Stand().letzter)
    vorgabe = Text(FormatFixed(BereichsMitte(EmpfohlenerSchwerpunkt(*lauf)), 0, 1));
  const bool vonHand = !ziel_->text().isEmpty() && ziel_->text() != vorgabeZiel_;
  vorgabeZiel_ = vorgabe;
  if (!vonHand) ziel_->setText(vorgabe);
}

bool AuswiegeFenster::Nurfluegel() const {
  const std::optional<Grundriss>& lauf = lauf_.Stand().letzter;
  return lauf && !lauf->mitLeitwerk;
}

void AuswiegeFenster::Neuberechnen() {
  AuswiegeErgebnis neu;
  const std::optional<Grundriss>& lauf = lauf_.Stand().letzter;
  bereich_->SetzeWert(BereichText(lauf_.Stand()));

  for (ErgebnisFeld* l :
       {gesamtmasse_, schwerpunkt_, lage_, stabilitaet_, ballastMasse_, neueMasse_})
    l->SetzeWert({});
  const bool eingetragen = !auflageVorn_->text().isEmpty() && !auflageHinten_->text().isEmpty() &&
                           !waageVorn_->text().isEmpty() && !waageHinten_->text().isEmpty();
  if (!eingetragen) {
    Melden(meldungWiegen_, QString::fromUtf8("Bitte beide Auflagen und beide Waagen eintragen."),
           false);
  } else {
    try {
      const Waegung waegung{auflageVorn_->Wert(), auflageHinten_->Wert(), waageVorn_->Wert(),
                            waageHinten_->Wert()};
      const Schwerpunktmessung m = Auswerten(waegung);
      neu.messung = m;
      neu.waegung = waegung;
      gesamtmasse_->SetzeWert(MitEinheit(m.masse, "g"));
      schwerpunkt_->SetzeWert(MitEinheit(m.schwerpunkt, "mm"));
      Melden(meldungWiegen_, {}, false);
      if (lauf) {
        lage_->SetzeWert(Text(LageText(LageGegen(m.schwerpunkt, EmpfohlenerSchwerpunkt(*lauf)))));
        try {
          stabilitaet_->SetzeWert(MitEinheit(Stabilitaetsmass(m.schwerpunkt, *lauf), "%"));
        } catch (const Fehler& e) {
          Melden(meldungWiegen_, QString::fromUtf8(e.what()), true);
        }
      } else {
        lage_->SetzeWert(QString::fromUtf8(kRechnenZuerst));
        stabilitaet_->SetzeWert(QString::fromUtf8(kRechnenZuerst));
      }
    } catch (const Fehler& e) {
      Melden(meldungWiegen_, QString::fromUtf8(e.what()), true);
    }
  }

  if (!neu.messung) {
    Melden(meldungBallast_, QString::fromUtf8("Dazu erst den Schwerpunkt auswiegen."), false);
  } else if (ziel_->text().isEmpty() && !lauf) {
    Melden(meldungBallast_,
           QString::fromUtf8("Zielschwerpunkt eintragen, oder erst \u201eRechnen\u201c im "
                             "Hauptfenster: dann steht hier die Mitte des empfohlenen Bereichs."),
           false);
  } else if (ziel_->text().isEmpty() || ballastOrt_->text().isEmpty()) {
    Melden(meldungBallast_, QString::fromUtf8("Bitte Zielschwerpunkt und Ballastort eintragen."),
           false);
  } else {
    try {
      const Real ziel = ziel_->Wert();
      const Ballast b = BallastFuer(*neu.messung, ziel, ballastOrt_->Wert());
      neu.ballast = b;
      neu.ziel = ziel;
      ballastMasse_->SetzeWert(MitEinheit(b.masse, "g"));
      neueMasse_->SetzeWert(MitEinheit(b.neueMasse, "g"));
      Melden(meldungBallast_,
             b.masse == 0
                 ? QString::fromUtf8("Der Schwerpunkt liegt schon am Ziel: kein Ballast nötig.")
                 : QString(),
             false);
    } catch (const Fehler& e) {
      Melden(meldungBallast_, QString::fromUtf8(e.what()), true);
    }
  }

  uebernehmen_->setEnabled(neu.messung.has_value());
  if (Nurfluegel()) {
    uebernehmen_->setText(QString::fromUtf8("An \u201eNurflügel auslegen\u201c übergeben"));
    uebernehmen_->setToolTip(QString::fromUtf8(
        "Zeigt in \u201eNurflügel auslegen\u201c das Stabilitätsmaß beim gemessenen Schwerpunkt "
        "und den Auftriebsbeiwert, bei dem der Flügel mit ihm trimmt."));
  } else {
    uebernehmen_->setText(QString::fromUtf8("In den Rechner übernehmen"));
    uebernehmen_->setToolTip(
        QString::fromUtf8("Setzt den gemessenen Schwerpunkt in das Feld Schwerpunkt unter "
                          "\u201eEinzelwerte rechnen\u201c."));
  }
  if (neu != ergebnis_) {
    ergebnis_ = neu;
    emit ergebnisGeaendert();
  }
}

}  // namespace tarolin
