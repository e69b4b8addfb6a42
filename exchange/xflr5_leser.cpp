/*
 * Parses an XFLR5 plane file in two passes and maps it onto the exchange model. Leser streams the
 * XML once with QXmlStreamReader into a raw Datei: the unit, the name, the wings with their
 * sections, and flags for a fuselage and for masses, all still in file units. Zuordnen then picks
 * the main wing and the tail from those wings, and Abbilden turns each into millimetre stations,
 * merging close sections and thinning straight runs to fit the window's trapezoid limit. Any step
 * may throw an Abbruch, which only Xflr5Lesen catches, and everything the model leaves out is
 * collected in `verloren`.
 */
#include "exchange/xflr5_leser.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

#include "aero/nurfluegel_eingabe.h"
#include "core/modell_zusatz.h"
#include "exchange/zahl_format.h"

namespace tarolin {

namespace {

// Ends reading with the German reason.
struct Abbruch {
  // The reason for the refusal; Xflr5Lesen copies it into the result's `fehler` and drops the
  // model.
  std::string text;
};

// Sections closer than this (mm) are one station, as XFLR5 skips the panel between them.
constexpr double kKuerzesterAbschnitt = 0.1;
// Lengths beyond this (mm) are no model aircraft, and keep every figure finite in floats.
constexpr double kGroessteLaenge = 1e6;
// Most wing elements and sections per wing taken before the file is refused as no plane.
constexpr int kMeisteFluegel = 16;
// Both limits are tested before the next element is taken, so exactly 16 wings and 200 sections
// pass, and the 17th or 201st ends reading.
constexpr int kMeisteSektionen = 200;
// Tolerances of the straight-line test and of equal angles.
constexpr double kLaengenToleranz = 0.01;  // mm
constexpr double kWinkelToleranz = 0.001;  // degrees

// A section's dihedral belongs to the trapezoid outward of it, so the tip's dihedral is never
// stored. Elements missing from the file leave these fields at 0.
struct Sektion {
  double y = 0;  // file units until scaled, then mm
  double tiefe = 0;
  double versatz = 0;
  double vForm = 0;
  double twist = 0;
};

// `lage` is the wing's x, y, z position in file units, and roles are decided from `typ` and the
// fin flags in Zuordnen.
struct Wing {
  std::string name;
  std::string typ;  // upper case; empty when not given
  double lage[3] = {0, 0, 0};
  double tilt = 0;
  bool isFin = false;
  bool isDoubleFin = false;
  bool isSymFin = false;
  bool massen = false;
  std::vector<Sektion> sektionen;
};

// `rumpf` is set by a body element or by has_body true; `massen` is set by masses under the
// plane's own inertia.
struct Datei {
  double einheit = 1;  // metres per length unit
  std::string name;
  std::vector<Wing> wings;
  bool rumpf = false;
  bool massen = false;
};

// Element names are compared in lower case, so "Y_Position" and "y_position" are the same element.
std::string Klein(QStringView name) {
  return name.toString().toLower().toStdString();
}

class Leser {
 public:
  explicit Leser(const QByteArray& bytes) : r_(bytes) {}

  // The root must be exactly explane 1.0, while its children may come in any order.
  // readNextStartElement returns false at the parent's end tag or on an error, so each loop ends
  // there. skipCurrentElement consumes an unknown element with its whole subtree.
  Datei Lesen() {
    if (!r_.readNextStartElement()) {
      if (r_.hasError()) throw Abbruch{XmlFehler()};
      throw Abbruch{"Die Datei enthält kein XML-Element."};
    }
    if (r_.name() != QLatin1String("explane") ||
        r_.attributes().value(QLatin1String("version")) != QLatin1String("1.0"))
      throw Abbruch{
          "Die Datei ist kein XFLR5-Flugzeug: ihr äußerstes Element ist nicht "
          "<explane version=\"1.0\">."};
    // Wings directly under explane and wings inside plane all go to the same list, in document
    // order.
    while (r_.readNextStartElement()) {
      const std::string n = Klein(r_.name());
      if (n == "units") {
        EinheitenLesen();
      } else if (n == "plane") {
        PlaneLesen();
      } else if (n == "wing") {
        WingLesen();  // a file of one wing: XFLR5 takes it as the main wing
      } else {
        if (n == "body") d_.rumpf = true;
        r_.skipCurrentElement();
      }
    }
    // Whatever follows the root element must be well-formed too.
    while (!r_.atEnd()) r_.readNext();
    // An XML error inside any loop also ends that loop, so this is where it is reported.
    if (r_.hasError()) throw Abbruch{XmlFehler()};
    return d_;
  }

 private:
  std::string XmlFehler() const {
    return "Die Datei ist beschädigt oder kein XML (Zeile " + std::to_string(r_.lineNumber()) +
           ").";
  }

  // In its default mode, readElementText raises an error on a nested element, so a value holding a
  // child tag is reported as damaged XML.
  std::string Text() {
    const QString text = r_.readElementText();
    if (r_.hasError()) throw Abbruch{XmlFehler()};
    return text.toStdString();
  }

  // `element` names the element only in the message, which quotes at most 40 bytes of the text.
  double Zahl(const char* element) {
    const std::string text = Text();
    const auto zahl = ZahlLesen(text);
    if (!zahl)
      throw Abbruch{"„" + text.substr(0, 40) + "“ in <" + element +
                    "> ist keine Zahl mit Dezimalpunkt."};
    return *zahl;
  }

  // Only "true" counts, in any case and with blanks around it; "1" is false. All-blank text
  // becomes empty, because find_first_not_of gives npos and erase(0, npos) clears it; the second
  // erase is then erase(0).
  bool Wahr() {
    std::string text = Text();
    text.erase(0, text.find_first_not_of(" \t\r\n"));
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text == "true";
  }

  void EinheitenLesen() {
    while (r_.readNextStartElement()) {
      if (Klein(r_.name()) == "length_unit_to_meter") {
        d_.einheit = Zahl("length_unit_to_meter");
        // The accepted range is above 0 up to 1000 metres per unit. A NaN or an infinite value
        // cannot arrive here, because ZahlLesen refuses both.
        if (!(d_.einheit > 0) || d_.einheit > 1e3)
          throw Abbruch{"Die Längeneinheit (length_unit_to_meter) muss größer als 0 sein."};
      } else {
        r_.skipCurrentElement();
      }
    }
  }

  void PlaneLesen() {
    while (r_.readNextStartElement()) {
      const std::string n = Klein(r_.name());
      if (n == "name") {
        d_.name = Text();
      } else if (n == "inertia") {
        d_.massen = d_.massen || MassenLesen();
      } else if (n == "has_body") {
        d_.rumpf = Wahr() || d_.rumpf;
      } else if (n == "wing") {
        WingLesen();
      } else {
        if (n == "body") d_.rumpf = true;
        r_.skipCurrentElement();
      }
    }
  }

  // Point masses and a volume mass other than 0.
  bool MassenLesen() {
    bool da = false;
    while (r_.readNextStartElement()) {
      const std::string n = Klein(r_.name());
      if (n == "volume_mass") {
        const auto masse = ZahlLesen(Text());
        da = da || !masse || *masse != 0;
      } else {
        if (n == "point_mass") da = true;
        r_.skipCurrentElement();
      }
    }
    return da;
  }

  void WingLesen() {
    // The limit is tested before the wing is read, so the 17th wing is refused. Wings without
    // sections are still kept; only the wings that Zuordnen uses are checked for at least two
    // sections.
    if (static_cast<int>(d_.wings.size()) == kMeisteFluegel)
      throw Abbruch{"Die Datei hat mehr als " + std::to_string(kMeisteFluegel) + " Flügel."};
    Wing w;
    while (r_.readNextStartElement()) {
      const std::string n = Klein(r_.name());
      if (n == "name") {
        w.name = Text();
      } else if (n == "type") {
        // Trimmed and upper-cased so Zuordnen can compare it with "MAINWING", "ELEVATOR" and the
        // rest exactly.
        w.typ = QString::fromStdString(Text()).trimmed().toUpper().toStdString();
      } else if (n == "position") {
        LageLesen(w.lage);
      } else if (n == "tilt_angle") {
        // The capitalised name is only for the message.
        w.tilt = Zahl("Tilt_angle");
      } else if (n == "isfin") {
        w.isFin = Wahr();
      } else if (n == "isdoublefin") {
        w.isDoubleFin = Wahr();
      } else if (n == "issymfin") {
        w.isSymFin = Wahr();
      } else if (n == "inertia") {
        w.massen = MassenLesen() || w.massen;
      } else if (n == "sections") {
        while (r_.readNextStartElement()) {
          if (Klein(r_.name()) != "section") {
            r_.skipCurrentElement();
            continue;
          }
          if (static_cast<int>(w.sektionen.size()) == kMeisteSektionen)
            throw Abbruch{"Ein Flügel der Datei hat mehr als " + std::to_string(kMeisteSektionen) +
                          " Sektionen."};
          w.sektionen.push_back(SektionLesen());
        }
      } else {
        r_.skipCurrentElement();
      }
    }
    d_.wings.push_back(w);
  }

  Sektion SektionLesen() {
    Sektion s;
    while (r_.readNextStartElement()) {
      const std::string n = Klein(r_.name());
      if (n == "y_position") {
        s.y = Zahl("y_position");
      } else if (n == "chord") {
        s.tiefe = Zahl("Chord");
      } else if (n == "xoffset") {
        s.versatz = Zahl("xOffset");
      } else if (n == "dihedral") {
        s.vForm = Zahl("Dihedral");
      } else if (n == "twist") {
        s.twist = Zahl("Twist");
      } else {
        r_.skipCurrentElement();
      }
    }
    return s;
  }

  // "x, y, z": split on commas, as XFLR5 does, so a decimal comma shows as a wrong count.
  void LageLesen(double (&lage)[3]) {
    const std::string text = Text();
    std::vector<std::string> teile(1);
    for (char c : text) {
      if (c == ',')
        teile.emplace_back();
      else
        teile.back().push_back(c);
    }
    std::vector<double> werte;
    for (const std::string& t : teile)
      if (const auto z = ZahlLesen(t)) werte.push_back(*z);
    if (teile.size() != 3 || werte.size() != 3)
      throw Abbruch{
          "<Position> muss drei Zahlen mit Dezimalpunkt halten, durch Kommas getrennt "
          "(„" +
          text.substr(0, 40) + "“)."};
    std::copy(werte.begin(), werte.end(), lage);
  }

  QXmlStreamReader r_;
  Datei d_;
};

// Lengths in messages are shown with one decimal.
std::string Mm(double wert) {
  return ZahlText(wert, 1);
}

// Each note is kept once, in the order it was first made.
void Vermerken(std::vector<std::string>& liste, const std::string& was) {
  if (std::find(liste.begin(), liste.end(), was) == liste.end()) liste.push_back(was);
}

// One surface in mm, its stations merged as the file's reader header says.
struct Flaechenbild {
  // Spans are full spans measured from the root (twice the half-span), and the sweep is each
  // station's leading-edge offset from the root's.
  AustauschFlaeche flaeche;
  std::vector<double> vForm;  // per trapezoid
  std::vector<double> twist;  // per station
};

// Tests whether b lies on the straight line from a to c, interpolating at t = (b.y − a.y)/(c.y −
// a.y). For example, a at y 0 with chord 200 and c at y 400 with chord 100 need b at y 200 to have
// a chord of 150 ± 0.01. Dropping b merges the trapezoids a–b and b–c, so the dihedral of a and b
// must also be equal. c.y exceeds a.y, because kept stations are at least 0.1 mm apart.
bool AufGerade(const Sektion& a, const Sektion& b, const Sektion& c) {
  const double t = (b.y - a.y) / (c.y - a.y);
  const auto linear = [t](double va, double vb, double vc, double tol) {
    return std::abs(va + t * (vc - va) - vb) <= tol;
  };
  return linear(a.tiefe, b.tiefe, c.tiefe, kLaengenToleranz) &&
         linear(a.versatz, b.versatz, c.versatz, kLaengenToleranz) &&
         linear(a.twist, b.twist, c.twist, kWinkelToleranz) &&
         std::abs(a.vForm - b.vForm) <= kWinkelToleranz;
}

Flaechenbild Abbilden(const Wing& w, double mmJeEinheit, int hoechstens, const std::string& was,
                      std::vector<std::string>& verloren) {
  std::vector<Sektion> s = w.sektionen;
  for (Sektion& k : s) {
    k.y *= mmJeEinheit;
    k.tiefe *= mmJeEinheit;
    k.versatz *= mmJeEinheit;
    // The negated test also catches an infinite product or a NaN, for example a y of 1e300 scaled
    // by 1000.
    for (double v : {k.y, k.tiefe, k.versatz})
      if (!(std::abs(v) <= kGroessteLaenge))
        throw Abbruch{"Eine Länge " + was + " ist größer als 1 km."};
    if (!(std::abs(k.vForm) <= 360 && std::abs(k.twist) <= 360))
      throw Abbruch{"Ein Winkel " + was + " liegt außerhalb von ±360°."};
  }
  if (s.size() < 2) throw Abbruch{"Die Datei gibt " + was + " weniger als zwei Sektionen."};
  // The root must lie within 0.1 mm of the centre line.
  if (std::abs(s[0].y) > kKuerzesterAbschnitt)
    throw Abbruch{"Die erste Sektion " + was + " liegt nicht in der Mitte (y_position " +
                  Mm(s[0].y) + " mm)."};
  for (std::size_t i = 1; i < s.size(); ++i)
    if (s[i].y < s[i - 1].y) throw Abbruch{"Die y_position " + was + " nimmt nach außen ab."};

  // Sections at one place: the inner keeps its chord, the outer gives the next dihedral.
  std::vector<Sektion> k{s[0]};
  // Each gap is measured from the last kept station, not from the previous section. With y values
  // of 0, 0.05 and 0.08 mm, both later sections merge into the root. If the tip merges, it
  // replaces the kept station, so the span still reaches the tip. If every section merges into the
  // root, the check below refuses the surface.
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (s[i].y - k.back().y >= kKuerzesterAbschnitt) {
      k.push_back(s[i]);
      continue;
    }
    // A jump is only noted, not refused; the kept inner chord and offset stay.
    if (std::abs(s[i].tiefe - k.back().tiefe) > kLaengenToleranz ||
        std::abs(s[i].versatz - k.back().versatz) > kLaengenToleranz)
      Vermerken(verloren, "Sprünge der Profiltiefe oder Vorderkante " + was +
                              " an einer Stelle (der innere Wert gilt)");
    if (i + 1 == s.size() && k.size() > 1)
      k.back() = s[i];  // the tip stays the tip
    else
      k.back().vForm = s[i].vForm;
  }
  if (k.size() < 2) throw Abbruch{"Die Sektionen " + was + " haben keine Spannweite."};
  // More trapezoids than the window holds: interior sections on a straight line go first.
  while (static_cast<int>(k.size()) - 1 > hoechstens) {
    bool entfernt = false;
    for (std::size_t j = 1; j + 1 < k.size() && !entfernt; ++j)
      if (AufGerade(k[j - 1], k[j], k[j + 1])) {
        k.erase(k.begin() + static_cast<std::ptrdiff_t>(j));
        entfernt = true;
      }
    if (!entfernt)
      throw Abbruch{"Die Datei gibt " + was + " " + std::to_string(k.size() - 1) +
                    " Trapeze; Tarolin hält höchstens " + std::to_string(hoechstens) + "."};
  }

  Flaechenbild b;
  b.flaeche.anzahl = static_cast<int>(k.size()) - 1;
  for (std::size_t i = 0; i < k.size(); ++i) {
    if (!(k[i].tiefe > 0)) throw Abbruch{"Eine Profiltiefe " + was + " ist nicht größer als 0."};
    // For example, a kept station at y 750 mm with the root at 0 gives a span of 1500.
    b.flaeche.spannweite[i] = static_cast<float>(2 * (k[i].y - k[0].y));
    b.flaeche.tiefe[i] = static_cast<float>(k[i].tiefe);
    b.flaeche.pfeilung[i] = static_cast<float>(k[i].versatz - k[0].versatz);
    b.twist.push_back(k[i].twist);
    if (i + 1 < k.size()) b.vForm.push_back(k[i].vForm);
  }
  // Checked again on the float values that are actually stored.
  for (int i = 1; i <= b.flaeche.anzahl; ++i)
    if (!(b.flaeche.spannweite[i] > b.flaeche.spannweite[i - 1]))
      throw Abbruch{"Die Sektionen " + was + " liegen zu dicht."};
  return b;
}

// Wings take roles in file order. A FIN, or an untyped wing with isFin, becomes a fin. The first
// non-ELEVATOR wing to arrive while there is no main wing becomes the main wing. Later wings that
// reach that branch are noted. For three untyped wings, the first is the main wing, the second the
// tail, and the third is noted as a further wing.
AustauschModell Zuordnen(const Datei& d, std::vector<std::string>& verloren) {
  const Wing* haupt = nullptr;
  const Wing* hoehe = nullptr;
  std::vector<const Wing*> finnen;
  for (const Wing& w : d.wings) {
    const std::string& t = w.typ;
    const bool bekannt = t == "MAINWING" || t == "SECONDWING" || t == "ELEVATOR" || t == "FIN";
    if (t == "FIN" || (!bekannt && w.isFin)) {
      finnen.push_back(&w);
    } else if (t == "SECONDWING") {
      Vermerken(verloren, "der zweite Flügel (Doppeldecker)");
    } else if (t == "MAINWING" || (t != "ELEVATOR" && !haupt)) {
      if (haupt) Vermerken(verloren, "weitere Flügel");
      if (!haupt) haupt = &w;
    } else if (!hoehe) {
      hoehe = &w;
    } else {
      Vermerken(verloren, "weitere Flügel");
    }
  }
  if (!haupt) throw Abbruch{"Die Datei enthält keinen Tragflügel."};
  // A V-tail may be written as a double fin on the axis when there is no elevator.
  const double mm = d.einheit * 1000;
  bool vAusFinne = false;
  for (const Wing* f : finnen) {
    // A fin becomes the tail only if there is no elevator, it is a double fin but not a symmetric
    // one, and its y position is within 0.1 mm of the axis. Every other fin is noted as lost.
    if (!hoehe && f->isDoubleFin && !f->isSymFin && std::abs(f->lage[1] * mm) <= 0.1) {
      hoehe = f;
      vAusFinne = true;
    } else {
      Vermerken(verloren, "das Seitenleitwerk");
    }
  }
  if (d.rumpf) Vermerken(verloren, "der Rumpf");
  if (d.massen || haupt->massen || (hoehe && hoehe->massen))
    Vermerken(verloren, "Massen und Schwerpunkt");

  AustauschModell m;
  m.name = d.name;
  const Flaechenbild fluegel = Abbilden(*haupt, mm, kFluegelTrapezeMax, "dem Tragflügel", verloren);
  m.fluegel = fluegel.flaeche;
  for (std::size_t k = 0; k < fluegel.vForm.size(); ++k) {
    // A nonempty text from ZusatzPruefen is the refusal; the trapezoid number counts from 1.
    if (std::string satz = ZusatzPruefen(kVFormGrenze, fluegel.vForm[k], std::to_string(k + 1));
        !satz.empty())
      throw Abbruch{satz};
    m.vForm[k] = static_cast<float>(fluegel.vForm[k]);
  }
  if (haupt->tilt != 0 || (hoehe && hoehe->tilt != 0))
    Vermerken(verloren, "die Einstellwinkel (Tilt_angle)");

  if (hoehe) {
    const Flaechenbild leitwerk =
        Abbilden(*hoehe, mm, kLeitwerkTrapezeMax, "dem Höhenleitwerk", verloren);
    m.leitwerk = leitwerk.flaeche;
    // Abbilden always leaves at least one trapezoid, so front() exists.
    const double v = leitwerk.vForm.front();
    for (double w : leitwerk.vForm)
      if (std::abs(w - v) > kWinkelToleranz)
        throw Abbruch{
            "Das Höhenleitwerk ändert seine V-Form von Trapez zu Trapez; Tarolin hält einen "
            "V-Winkel für das ganze Leitwerk."};
    // A double fin's dihedral is converted as 90 minus it. For example, a fin dihedral of 55°
    // gives a V angle of 35°.
    const double vWinkel = vAusFinne ? 90 - v : v;
    // Within the files' rounding of a flat or an upright tail, the limit itself.
    const double vGehalten =
        std::abs(vWinkel - kVWinkelGrenze.kleinste) <= kWinkelToleranz   ? kVWinkelGrenze.kleinste
        : std::abs(vWinkel - kVWinkelGrenze.groesste) <= kWinkelToleranz ? kVWinkelGrenze.groesste
                                                                         : vWinkel;
    if (std::string satz = ZusatzPruefen(kVWinkelGrenze, vGehalten); !satz.empty())
      throw Abbruch{satz};
    m.vWinkelLeitwerk = static_cast<float>(vGehalten);
    // The distance from the wing's root leading edge to the tail's: the difference of the x
    // positions plus the difference of the root offsets, in mm. For example, a tail at x 0.8 m
    // with a root offset of 0.02 m, and a wing at 0 with no offset, give 820 mm.
    const double abstand =
        ((hoehe->lage[0] - haupt->lage[0]) * d.einheit +
         (hoehe->sektionen[0].versatz - haupt->sektionen[0].versatz) * d.einheit) *
        1000;
    const double hoeheMm = (hoehe->lage[2] - haupt->lage[2]) * mm;
    if (!(std::abs(abstand) <= kGroessteLaenge && std::abs(hoeheMm) <= kGroessteLaenge))
      throw Abbruch{"Das Höhenleitwerk liegt mehr als 1 km vom Tragflügel."};
    m.abstand = static_cast<float>(abstand);
    // Tested after the float conversion, because a stored distance of 0 is read back as a flying
    // wing.
    if (m.abstand == 0)
      throw Abbruch{
          "Das Höhenleitwerk beginnt genau an der Vorderkante des Tragflügels; Tarolin liest "
          "den Abstand 0 als Nurflügel."};
    if (std::string satz = ZusatzPruefen(kLeitwerksHoeheGrenze, hoeheMm); !satz.empty())
      throw Abbruch{satz};
    m.leitwerksHoehe = static_cast<float>(hoeheMm);
    const auto ungleichNull = [](const std::vector<double>& t) {
      return std::any_of(t.begin(), t.end(), [](double x) { return x != 0; });
    };
    if (ungleichNull(fluegel.twist))
      Vermerken(verloren, "die Schränkung des Tragflügels (Tarolin hält sie nur beim Nurflügel)");
    if (ungleichNull(leitwerk.twist)) Vermerken(verloren, "die Schränkung des Höhenleitwerks");
  } else {
    // Without a tail, the root twist is noted as lost and each station keeps its twist relative to
    // the root. For example, twists of 2, 1 and −1 become washouts of 0, −1 and −3.
    if (fluegel.twist[0] != 0) Vermerken(verloren, "der Einstellwinkel der Flügelwurzel (Twist)");
    for (std::size_t i = 0; i < fluegel.twist.size(); ++i) {
      const double t = fluegel.twist[i] - fluegel.twist[0];
      if (std::string satz = ZusatzPruefen(kSchraenkungGrenze, t, std::to_string(i + 1));
          !satz.empty())
        throw Abbruch{satz};
      m.schraenkung[i] = static_cast<float>(t);
    }
  }
  return m;
}

}  // namespace

// The size and blank checks come before any XML is parsed. Only Abbruch is caught, and notes made
// before a refusal stay in `verloren` for the message.
Xflr5Gelesen Xflr5Lesen(std::string_view bytes) {
  Xflr5Gelesen g;
  if (bytes.size() > kXflr5Groesste) {
    g.fehler = "Die Datei ist zu groß für ein XFLR5-Flugzeug.";
    return g;
  }
  if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    g.fehler = "Die Datei ist leer.";
    return g;
  }
  try {
    Leser leser(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    g.modell = Zuordnen(leser.Lesen(), g.verloren);
  } catch (const Abbruch& a) {
    g.modell.reset();
    g.fehler = a.text;
  }
  return g;
}

// A refusal comes first, with its reason. The lost items follow, under a heading that depends on
// whether the file was refused.
std::string Xflr5Meldung(const Xflr5Gelesen& g, const std::string& datei) {
  std::string text;
  if (!g.fehler.empty())
    text = "„" + datei + "“ wurde nicht übernommen; das Modell bleibt, wie es war.\n" + g.fehler;
  if (!g.verloren.empty()) {
    if (!text.empty()) text += "\n\n";
    text += g.fehler.empty() ? "Aus „" + datei + "“ nicht übernommen, weil Tarolin es nicht hält:"
                             : "Außerdem hätte Tarolin nicht gehalten:";
    for (const std::string& v : g.verloren) text += "\n– " + v;
  }
  return text;
}

}  // namespace tarolin
