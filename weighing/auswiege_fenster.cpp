/*
 * A tool window that derives the model's centre of gravity from two scale readings at two
 * supports. It compares that centre with the last run's recommended range and computes the ballast
 * needed to reach a target. The constructor builds the form and restores the support positions
 * from the settings. Every field edit and every run change calls Neuberechnen, which rebuilds all
 * results from the field texts and publishes them to the run stand. On a run change, ZielVorgeben
 * runs first, so the default target follows the new range.
 */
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
#include "core/texte.h"
#include "core/zahlen.h"
#include "language/uebersetzung.h"
#include "lauf/lauf_stand.h"
#include "widgets/aussehen.h"
#include "widgets/ergebnis_feld.h"
#include "widgets/form_bauer.h"
#include "widgets/zahlen_feld.h"

namespace tarolin {

namespace {

// Settings keys of the two support positions, kept as the texts the user typed.
constexpr char kSchluesselVorn[] = "Auswiegen/AuflageVorn";
constexpr char kSchluesselHinten[] = "Auswiegen/AuflageHinten";

constexpr char kRechnenZuerst[] =
    QT_TRANSLATE_NOOP("Tarolin", "erst nach „Rechnen“ im Hauptfenster");

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

// One decimal, no padding, a space, then the unit, e.g. 12.34 with "g" gives "12.3 g".
QString MitEinheit(Real wert, const char* einheit) {
  return Text(FormatFixed(wert, 0, 1)) + QChar(' ') + QString::fromUtf8(einheit);
}

// A message line: named by what it is about, heard by its text.
void Melden(QLabel* label, const QString& text, bool fehler) {
  FormBauer::Melden(label, text, fehler);
}

// Without a successful run or a recommendation, the text asks for a run first.
QString BereichText(const LaufStand& lauf) {
  const GrundrissStand& stand = lauf.Stand();
  if (!stand.letzter || !lauf.Empfohlen()) return QString::fromUtf8(kRechnenZuerst);
  const Empfehlung& e = *lauf.Empfohlen();
  QString text;
  // The bounds are ordered low to high because vorn may lie behind hinten. Without a range, the
  // recommendation's reason is shown instead.
  if (const auto& b = e.bereich)
    text = Text(Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1 bis %2 mm, %3 bei %4 mm"),
                          {FormatFixed(std::min(b->vorn, b->hinten), 0, 1),
                           FormatFixed(std::max(b->vorn, b->hinten), 0, 1), e.npName,
                           FormatFixed(b->neutralpunkt, 0, 1)}));
  else
    text = Text(e.grund);
  // When a later run failed, the text stays from the last successful run and says so.
  if (stand.spaeterFehler)
    text = Text(
        Einsetzen(QT_TRANSLATE_NOOP(
                      "Tarolin",
                      "%1\n(aus der letzten gelungenen Rechnung; die letzte brachte einen Fehler)"),
                  {text.toStdString()}));
  return text;
}

}  // namespace

// An empty file name uses the application's default settings store; otherwise an INI file at that
// path.
AuswiegeFenster::AuswiegeFenster(LaufStand& lauf, const QString& einstellungsDatei, QWidget* parent)
    : WerkzeugFenster(parent),
      lauf_(lauf),
      einstellungen_(
          einstellungsDatei.isEmpty()
              ? std::make_unique<QSettings>(QStringLiteral("Tarolin"), QStringLiteral("Tarolin"))
              : std::make_unique<QSettings>(einstellungsDatei, QSettings::IniFormat)) {
  setWindowTitle(Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "Schwerpunkt auswiegen")));
  setObjectName(QStringLiteral("AuswiegeFenster"));
  setFont(Fensterschrift(10));
  setAutoFillBackground(true);
  Farbe(this, QPalette::Window, QColor(kSilber));

  FormBauer form(this);
  // Every input field recomputes the whole window on each change; result fields span two columns
  // unless a wider span is given, as the range lines use five.
  const auto neu = [this] { Neuberechnen(); };
  const auto feld = [&](const char* name, int seite, const char* einheit) {
    return form.Feld(QString::fromUtf8(name), seite, QString::fromUtf8(einheit), neu);
  };
  const auto ergebnis = [&](const char* name, int seite, int breite = 2) {
    return form.Ergebnis(QString::fromUtf8(name), seite, breite);
  };

  form.Ueberschrift(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Wiegen")));
  form.Satz(QString::fromUtf8(QT_TRANSLATE_NOOP(
      "Tarolin",
      "Das Modell liegt auf zwei Auflagen, jede auf einer Waage. Lagen in mm hinter der "
      "Vorderkante der Flügelwurzel, davor negativ.")));
  auflageVorn_ = feld(QT_TRANSLATE_NOOP("Tarolin", "Auflage vorn"), 0, "mm");
  waageVorn_ = feld(QT_TRANSLATE_NOOP("Tarolin", "Waage vorn"), 1, "g");
  form.NaechsteZeile();
  auflageHinten_ = feld(QT_TRANSLATE_NOOP("Tarolin", "Auflage hinten"), 0, "mm");
  waageHinten_ = feld(QT_TRANSLATE_NOOP("Tarolin", "Waage hinten"), 1, "g");
  form.NaechsteZeile();
  gesamtmasse_ = ergebnis(QT_TRANSLATE_NOOP("Tarolin", "Gesamtmasse"), 0);
  schwerpunkt_ = ergebnis(QT_TRANSLATE_NOOP("Tarolin", "Schwerpunkt"), 1);
  form.NaechsteZeile();
  bereich_ = ergebnis(QT_TRANSLATE_NOOP("Tarolin", "Empfohlener Bereich"), 0, 5);
  form.NaechsteZeile();
  lage_ = ergebnis(QT_TRANSLATE_NOOP("Tarolin", "Lage zum Bereich"), 0, 5);
  form.NaechsteZeile();
  stabilitaet_ = ergebnis(QT_TRANSLATE_NOOP("Tarolin", "Stabilitätsmaß"), 0, 5);
  form.NaechsteZeile();
  meldungWiegen_ =
      form.Meldung(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Meldung Wiegen")), true);

  form.Ueberschrift(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Ballast")));
  ziel_ = feld(QT_TRANSLATE_NOOP("Tarolin", "Zielschwerpunkt"), 0, "mm");
  ballastOrt_ = feld(QT_TRANSLATE_NOOP("Tarolin", "Ballastort"), 1, "mm");
  form.NaechsteZeile();
  ballastMasse_ = ergebnis(QT_TRANSLATE_NOOP("Tarolin", "Ballastmasse"), 0);
  neueMasse_ = ergebnis(QT_TRANSLATE_NOOP("Tarolin", "Neue Gesamtmasse"), 1);
  form.NaechsteZeile();
  meldungBallast_ =
      form.Meldung(QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Meldung Ballast")), true);
  // The units stay beside their fields; spare width goes to the right edge.
  form.Raster()->setColumnMinimumWidth(2, 36);
  // The form's grid goes into the window's vertical layout, above a stretch and the button row.
  QGridLayout* raster = form.Raster();

  uebernehmen_ =
      new QPushButton(Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "In den Rechner übernehmen")), this);
  uebernehmen_->setObjectName(QStringLiteral("Uebernehmen"));  // text and tip follow the run
  // Nothing happens without a measurement. For a flying wing, the CG is also handed to the run
  // stand before the signal; every other type emits to the calculator. For a canard the button is
  // disabled by Neuberechnen.
  connect(uebernehmen_, &QPushButton::clicked, this, [this] {
    if (!ergebnis_.messung) return;
    if (lauf_.Art() == Modellart::Nurfluegel) {
      lauf_.SchwerpunktUebergeben(ergebnis_.messung->schwerpunkt);
      emit schwerpunktAnNurfluegel(ergebnis_.messung->schwerpunkt);
    } else {
      emit schwerpunktUebernehmen(ergebnis_.messung->schwerpunkt);
    }
  });
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch();
  knoepfe->addWidget(uebernehmen_);

  auto* layout = new QVBoxLayout(Inhalt());
  layout->addLayout(raster);
  layout->addStretch();
  layout->addLayout(knoepfe);

  // The stand is used again and again: its two positions come back, unless the stored text
  // is not a number text (edited by hand).
  for (auto [feld, schluessel] :
       {std::pair{auflageVorn_, kSchluesselVorn}, std::pair{auflageHinten_, kSchluesselHinten}}) {
    QString text = einstellungen_->value(QString::fromUtf8(schluessel)).toString();
    // Stored texts longer than 32 characters are ignored as well. Each later edit is written back
    // at once, so the positions persist without an explicit save.
    if (text.size() <= 32 && ZahlenText(text)) feld->setText(text);
    connect(feld, &ZahlenFeld::textChanged, this, [this, schluessel](const QString& t) {
      einstellungen_->setValue(QString::fromUtf8(schluessel), t);
    });
  }
  // The target is set first so Neuberechnen already sees the new default.
  connect(&lauf_, &LaufStand::Geaendert, this, [this] {
    ZielVorgeben();
    Neuberechnen();
  });
  ZielVorgeben();
  Neuberechnen();
  // At least 520 px wide; the height comes from the size hint.
  resize(sizeHint().expandedTo(QSize(520, 0)));
}

AuswiegeFenster::~AuswiegeFenster() = default;

void AuswiegeFenster::ZielVorgeben() {
  // A target the user typed stays; an empty one or the previous default follows the run.
  QString vorgabe;
  if (lauf_.Stand().letzter && lauf_.Empfohlen() && lauf_.Empfohlen()->bereich)
    vorgabe = Text(FormatFixed(BereichsMitte(*lauf_.Empfohlen()->bereich), 0, 1));
  // Example: the last default was "120.0" and the field still shows it, so it takes the new
  // default, say "118.5". A typed "100" stays. With no range, the default is empty and a field
  // that followed it is cleared.
  const bool vonHand = !ziel_->text().isEmpty() && ziel_->text() != vorgabeZiel_;
  vorgabeZiel_ = vorgabe;
  if (!vonHand) ziel_->setText(vorgabe);
}

void AuswiegeFenster::Neuberechnen() {
  AuswiegeErgebnis neu;
  const std::optional<Grundriss>& lauf = lauf_.Stand().letzter;
  bereich_->SetzeWert(BereichText(lauf_));

  // All computed values are cleared first, so a step that fails or is skipped leaves no stale
  // figure.
  for (ErgebnisFeld* l :
       {gesamtmasse_, schwerpunkt_, lage_, stabilitaet_, ballastMasse_, neueMasse_})
    l->SetzeWert({});
  // Weighing needs all four texts; a missing one only prompts, it is not an error.
  const bool eingetragen = !auflageVorn_->text().isEmpty() && !auflageHinten_->text().isEmpty() &&
                           !waageVorn_->text().isEmpty() && !waageHinten_->text().isEmpty();
  if (!eingetragen) {
    Melden(meldungWiegen_,
           QString::fromUtf8(
               QT_TRANSLATE_NOOP("Tarolin", "Bitte beide Auflagen und beide Waagen eintragen.")),
           false);
  } else {
    // Wert or Auswerten may throw Fehler. The message then shows as an error and no measurement is
    // stored, so the ballast part asks for weighing.
    try {
      const Waegung waegung{auflageVorn_->Wert(), auflageHinten_->Wert(), waageVorn_->Wert(),
                            waageHinten_->Wert()};
      const Schwerpunktmessung m = Auswerten(waegung);
      // Measurement and weighing are stored only after Auswerten succeeded.
      neu.messung = m;
      neu.waegung = waegung;
      gesamtmasse_->SetzeWert(MitEinheit(m.masse, "g"));
      schwerpunkt_->SetzeWert(MitEinheit(m.schwerpunkt, "mm"));
      Melden(meldungWiegen_, {}, false);
      // Position in the range and stability need a run. A stability error is caught on its own, so
      // mass and CG stay shown.
      if (lauf) {
        const auto& empfohlen = lauf_.Empfohlen();
        lage_->SetzeWert(
            empfohlen && empfohlen->bereich
                ? Text(LageText(LageGegen(m.schwerpunkt, *empfohlen->bereich)))
                : QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "kein empfohlener Bereich")));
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

  // Checked in order: no measurement, then an empty target with no run to supply a default, then a
  // missing target or ballast place, and only then the computation.
  if (!neu.messung) {
    Melden(meldungBallast_,
           QString::fromUtf8(QT_TRANSLATE_NOOP("Tarolin", "Dazu erst den Schwerpunkt auswiegen.")),
           false);
  } else if (ziel_->text().isEmpty() && !lauf) {
    Melden(meldungBallast_,
           QString::fromUtf8(QT_TRANSLATE_NOOP(
               "Tarolin",
               "Zielschwerpunkt eintragen, oder erst „Rechnen“ im "
               "Hauptfenster: dann steht hier die Mitte des empfohlenen Bereichs.")),
           false);
  } else if (ziel_->text().isEmpty() || ballastOrt_->text().isEmpty()) {
    Melden(meldungBallast_,
           QString::fromUtf8(
               QT_TRANSLATE_NOOP("Tarolin", "Bitte Zielschwerpunkt und Ballastort eintragen.")),
           false);
  } else {
    try {
      const Real ziel = ziel_->Wert();
      const Ballast b = BallastFuer(*neu.messung, ziel, ballastOrt_->Wert());
      neu.ballast = b;
      neu.ziel = ziel;
      ballastMasse_->SetzeWert(MitEinheit(b.masse, "g"));
      neueMasse_->SetzeWert(MitEinheit(b.neueMasse, "g"));
      // A zero mass means the CG is already at the target; otherwise the message is cleared.
      Melden(meldungBallast_,
             b.masse == 0
                 ? QString::fromUtf8(QT_TRANSLATE_NOOP(
                       "Tarolin", "Der Schwerpunkt liegt schon am Ziel: kein Ballast nötig."))
                 : QString(),
             false);
    } catch (const Fehler& e) {
      Melden(meldungBallast_, QString::fromUtf8(e.what()), true);
    }
  }

  // A canard has no trim table for the calculator, and no tailless design.
  const Modellart art = lauf_.Art().value_or(Modellart::MitLeitwerk);
  uebernehmen_->setEnabled(neu.messung.has_value() && art != Modellart::Ente);
  if (art == Modellart::Ente) {
    uebernehmen_->setText(Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "In den Rechner übernehmen")));
    uebernehmen_->setToolTip(Uebersetzt(
        QT_TRANSLATE_NOOP("Tarolin",
                          "Für eine Ente rechnet das Hauptfenster keine Trimmtabelle: der Rechner "
                          "unter „Einzelwerte rechnen“ braucht ein Leitwerk hinter dem "
                          "Flügel.")));
  } else if (art == Modellart::Nurfluegel) {
    uebernehmen_->setText(
        Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "An „Nurflügel auslegen“ übergeben")));
    uebernehmen_->setToolTip(Uebersetzt(QT_TRANSLATE_NOOP(
        "Tarolin",
        "Zeigt in „Nurflügel auslegen“ das Stabilitätsmaß beim gemessenen Schwerpunkt "
        "und den Auftriebsbeiwert, bei dem der Flügel mit ihm trimmt.")));
  } else {
    uebernehmen_->setText(Uebersetzt(QT_TRANSLATE_NOOP("Tarolin", "In den Rechner übernehmen")));
    uebernehmen_->setToolTip(Uebersetzt(
        QT_TRANSLATE_NOOP("Tarolin",
                          "Setzt den gemessenen Schwerpunkt in das Feld Schwerpunkt unter "
                          "„Einzelwerte rechnen“.")));
  }
  // The signal fires only when the result differs, so recomputing with unchanged inputs sends
  // nothing; the run stand is updated every time.
  if (neu != ergebnis_) {
    ergebnis_ = neu;
    emit ergebnisGeaendert();
  }
  lauf_.AuswiegungSetzen(ergebnis_);  // the view and the sheets read it there
}

}  // namespace tarolin
