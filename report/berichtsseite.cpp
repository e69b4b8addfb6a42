#include "report/berichtsseite.h"

#include "core/empfehlung.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/stabilitaetsmass.h"
#include "core/steuerelemente.h"
#include "core/texte.h"
#include "core/zahlen.h"

namespace tarolin {

namespace {

constexpr int kLinks = 200;  // left margin of every line

// Columns of the station tables: Spannweite, Profiltiefe, Pfeilung.
constexpr std::array<int, 3> kStationenX{460, 740, 1040};
constexpr int kErgebnisX = 750;      // geometry results of a surface
constexpr int kProfilTextX = 1040;   // airfoil labels beside the wing results
constexpr int kProfilWertX = 1510;   // their values
constexpr int kNeutralpunktX = 600;  // value of each method
// The centre-of-gravity block: label and value columns for a model with tail and a flying wing.
constexpr int kNormalTextX = 850;
constexpr int kNormalWertX = 1025;
constexpr int kNurfluegelTextX = 1200;
constexpr int kNurfluegelWertX = 1380;
// The six value columns of each half of the trim table.
constexpr std::array<int, 6> kTrimmX{460, 640, 815, 990, 1168, 1345};

constexpr int kTitel = 80;
constexpr int kUeberschrift = 48;
constexpr int kText = 40;

// The title prints no more than this many characters of the model name, within the line from
// the left margin to 190 mm (inside the printable width of A4 and Letter); a long name shrinks.
constexpr std::size_t kTitelZeichen = 68;
constexpr int kTitelBreite = 1900 - kLinks;

class Seite {
 public:
  void Text(int zeile, int x, int hoehe, Schriftstil stil, std::string text, int breite = 0,
            bool programmtext = true) {
    texte_.push_back(
        {zeile, x, 100 + 50 * zeile, hoehe, stil, std::move(text), breite, programmtext});
  }
  void Text(int zeile, int x, std::string text) {
    Text(zeile, x, kText, Schriftstil::Normal, std::move(text));
  }
  // The user's data: printed as it is, in every language.
  void Wert(int zeile, int x, std::string text) {
    Text(zeile, x, kText, Schriftstil::Normal, std::move(text), 0, false);
  }
  // The text already placed at (zeile, x) becomes `text`.
  void Ersetzen(int zeile, int x, std::string text) {
    for (Platzierung& p : texte_)
      if (p.zeile == zeile && p.x == x) p.text = std::move(text);
  }
  std::vector<Platzierung> Fertig() && { return std::move(texte_); }

 private:
  std::vector<Platzierung> texte_;
};

void Stationszeile(Seite& s, const Form& form, std::string_view gitter, int zeile,
                   std::string_view name, int gitterZeile) {
  s.Text(zeile, kLinks, std::string(name));
  for (int col = 1; col <= 3; ++col)
    s.Wert(zeile, kStationenX[col - 1], form.Zelle(gitter, col, gitterZeile));
}

void Stationskopf(Seite& s, int zeile) {
  s.Text(zeile, kStationenX[0], QT_TRANSLATE_NOOP("Tarolin", "Spannweite "));
  s.Text(zeile, kStationenX[1], QT_TRANSLATE_NOOP("Tarolin", "Profiltiefe"));
  s.Text(zeile, kStationenX[2], QT_TRANSLATE_NOOP("Tarolin", "Pfeilung"));
}

constexpr std::array<std::string_view, 4> kErgebnisNamen{
    QT_TRANSLATE_NOOP("Tarolin", "Fläche [dm²]"),
    QT_TRANSLATE_NOOP("Tarolin", "Mittl. Flächentiefe [mm]"),
    QT_TRANSLATE_NOOP("Tarolin", "Streckung []"),
    QT_TRANSLATE_NOOP("Tarolin", "Neutralpunkt [mm]")};

void Trimmhaelfte(Seite& s, const Form& form, int zeile, std::string kopf, int ersteSpalte) {
  s.Text(zeile, kLinks, std::move(kopf));
  constexpr std::array<std::string_view, 3> kZeilen{QT_TRANSLATE_NOOP("Tarolin", "SP [mm]"),
                                                    QT_TRANSLATE_NOOP("Tarolin", "EWD [°]"),
                                                    QT_TRANSLATE_NOOP("Tarolin", "Stabi [%]")};
  for (int row = 1; row <= 3; ++row) {
    s.Text(zeile + row, kLinks, std::string(kZeilen[row - 1]));
    for (int k = 0; k < 6; ++k)
      s.Wert(zeile + row, kTrimmX[k], form.Zelle(kTrimmGitter, ersteSpalte + k, row));
  }
}

// The advice under the results, in two lines: the smaller margin of the recommended range (slope
// soaring) closes the first, the larger (thermal flying) opens the second.
// The first line's template: "so dass" opens it, or "werden, so dass" that continues the line
// above.
constexpr const char* kRatSoDass =
    QT_TRANSLATE_NOOP("Tarolin", "so dass das Stabilitätsmass zwischen %1% (Hangflug) und");
constexpr const char* kRatWerdenSoDass =
    QT_TRANSLATE_NOOP("Tarolin", "werden, so dass das Stabilitätsmass zwischen %1% (Hangflug) und");
constexpr const char* kAnzahlTrapeze = QT_TRANSLATE_NOOP("Tarolin", "Anzahl der Trapeze: %1");

std::string Rat(int hangflug, const char* anfang) {
  return Einsetzen(anfang, {std::to_string(hangflug)});
}
std::string RatEnde(int thermikflug) {
  return Einsetzen(
      QT_TRANSLATE_NOOP("Tarolin",
                        "%1% (Thermikflug) liegt! Feineinstellung erfolgt durch Testflüge."),
      {std::to_string(thermikflug)});
}

// A canard: the three methods know no tail ahead of the wing, so the neutral point is the
// lattice's of the whole model (the recommendation), with a tailed model's margins; without it
// the places stay blank and a line says why. Replaces what the flying-wing layout put there.
void EnteZeilen(Seite& s, const Zustand& z, const std::optional<Empfehlung>& empfehlung) {
  const Empfehlung e =
      empfehlung ? *empfehlung
                 : (z.grundriss.letzter ? EmpfehlungVon(*z.grundriss.letzter) : Empfehlung{});
  const Stabilitaetsmasse m = EmpfohleneMasse(Modellart::Ente);
  const auto& b = e.bereich;
  const float t = z.ergebnis.MittlTiefeF;
  s.Ersetzen(31, kLinks, QT_TRANSLATE_NOOP("Tarolin", "Wirbelgitter (Ente)"));
  s.Ersetzen(31, kNeutralpunktX, b ? FormatFixed(b->neutralpunkt, 6, 2) : "");
  for (int zeile : {32, 33}) {
    s.Ersetzen(zeile, kLinks, "");
    s.Ersetzen(zeile, kNeutralpunktX, "");
    s.Ersetzen(zeile, kNurfluegelWertX, "");
  }
  s.Ersetzen(32, kNormalWertX,
             b ? FormatFixed(SchwerpunktBeiMass(b->neutralpunkt, m.hinten, t), 6, 1) : "");
  s.Ersetzen(33, kNormalWertX,
             b ? FormatFixed(SchwerpunktBeiMass(b->neutralpunkt, m.vorn, t), 6, 1) : "");
  if (!b) {
    s.Text(35, kLinks,
           QT_TRANSLATE_NOOP("Tarolin",
                             "Ente: kein Neutralpunkt bekannt, kein Schwerpunkt empfohlen."));
    s.Text(36, kLinks, QT_TRANSLATE_NOOP("Tarolin", "Das Wirbelgitter der Ente hat keine Werte."));
    return;
  }
  s.Text(
      35, kLinks,
      QT_TRANSLATE_NOOP("Tarolin", "Das Modell sollte auf einen Schwerpunkt eingestellt werden,"));
  s.Text(36, kLinks, Rat(m.hinten, kRatSoDass));
  s.Text(37, kLinks, RatEnde(m.vorn));
}

}  // namespace

std::string ErsteZeichen(const std::string& text, std::size_t n) {
  std::size_t zeichen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A byte 10xxxxxx continues the character before it; any other byte starts a new one.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && zeichen++ == n)
      return text.substr(0, i);
  }
  return text;
}

std::vector<Platzierung> Berichtsseite(const Zustand& z, const Form& form,
                                       const std::optional<Empfehlung>& empfehlung) {
  const Modellart art = ModellartVon(z.Abstand);
  const bool mitLeitwerk = art == Modellart::MitLeitwerk;
  const float mittlTiefe = z.ergebnis.MittlTiefeF;
  Seite s;

  s.Text(0, kLinks, kTitel, Schriftstil::FettUnterstrichen,
         ErsteZeichen(form.Text(kModellname), kTitelZeichen), kTitelBreite, false);

  // Wing: stations, then its geometry results beside the airfoil data.
  s.Text(3, kLinks, kUeberschrift, Schriftstil::Fett, QT_TRANSLATE_NOOP("Tarolin", "Flügel"));
  s.Text(4, kLinks, Einsetzen(kAnzahlTrapeze, {form.Text(kAnzahlFluegel)}));
  Stationskopf(s, 5);
  constexpr std::array<std::string_view, 5> kFluegelStationen{
      QT_TRANSLATE_NOOP("Tarolin", "Wurzel"), QT_TRANSLATE_NOOP("Tarolin", "Endrippe"),
      QT_TRANSLATE_NOOP("Tarolin", "Knick1"), QT_TRANSLATE_NOOP("Tarolin", "Knick2"),
      QT_TRANSLATE_NOOP("Tarolin", "Knick3")};
  for (int row = 1; row <= 5; ++row)
    Stationszeile(s, form, kFluegelGitter, 5 + row, kFluegelStationen[row - 1], row);
  s.Text(11, kLinks, " ");
  constexpr std::array<std::string_view, 4> kProfilNamen{
      QT_TRANSLATE_NOOP("Tarolin", "Profil"), QT_TRANSLATE_NOOP("Tarolin", "Momentenbeiwert"),
      QT_TRANSLATE_NOOP("Tarolin", "Nullauftriebswinkel"),
      QT_TRANSLATE_NOOP("Tarolin", "Hebelarm F-->HLW")};
  // Edit3 is the distance as typed now, not the lever arm of the last run.
  constexpr std::array<std::string_view, 4> kProfilFelder{kProfilname, kMomentenbeiwert,
                                                          kNullauftriebswinkel, kAbstand};
  for (int row = 1; row <= 4; ++row) {
    const int zeile = 11 + row;
    s.Text(zeile, kLinks, std::string(kErgebnisNamen[row - 1]));
    s.Wert(zeile, kErgebnisX, form.Zelle(kErgebnisGitter, 2, row));
    s.Text(zeile, kProfilTextX, std::string(kProfilNamen[row - 1]));
    s.Wert(zeile, kProfilWertX, form.Text(kProfilFelder[row - 1]));
  }

  // Tail.
  s.Text(17, kLinks, kUeberschrift, Schriftstil::Fett,
         QT_TRANSLATE_NOOP("Tarolin", "Höhenleitwerk"));
  s.Text(18, kLinks, Einsetzen(kAnzahlTrapeze, {form.Text(kAnzahlLeitwerk)}));
  Stationskopf(s, 19);
  constexpr std::array<std::string_view, 3> kLeitwerkStationen{
      QT_TRANSLATE_NOOP("Tarolin", "Wurzel"), QT_TRANSLATE_NOOP("Tarolin", "Endrippe"),
      QT_TRANSLATE_NOOP("Tarolin", "Knick1")};
  for (int row = 1; row <= 3; ++row)
    Stationszeile(s, form, kLeitwerkGitter, 19 + row, kLeitwerkStationen[row - 1], row);
  for (int row = 1; row <= 4; ++row) {
    s.Text(23 + row, kLinks, std::string(kErgebnisNamen[row - 1]));
    s.Wert(23 + row, kErgebnisX, form.Zelle(kErgebnisGitter, 3, row));
  }

  // Neutral points and centre-of-gravity positions, computed from the stored results. With a
  // tail both positions derive from the neutral point by Russow, for a flying wing from the
  // wing's own, each at the smaller and the larger margin of the recommended range; the other
  // pair of columns stays blank.
  const auto np = [](float x) { return FormatFixed(x, 6, 2); };
  const auto sp = [&](float x, int prozent) {
    return FormatFixed(SchwerpunktBeiMass(x, prozent, mittlTiefe), 6, 1);
  };
  const auto spText = [](int prozent) {
    return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "SP(%1%)"), {std::to_string(prozent)});
  };
  const Stabilitaetsmasse normal = kMasseMitLeitwerk;
  const Stabilitaetsmasse nurfluegel = kMasseNurfluegel;
  const float npf = z.ergebnis.NPF;
  s.Text(29, kLinks, kUeberschrift, Schriftstil::Fett,
         QT_TRANSLATE_NOOP("Tarolin", "Neutralpunkt des Modells"));
  s.Text(29, kNormalTextX, kUeberschrift, Schriftstil::Fett,
         QT_TRANSLATE_NOOP("Tarolin", "Vordere und hintere Schwerpunktlage"));
  s.Text(30, kLinks, QT_TRANSLATE_NOOP("Tarolin", "(Lage an der Wurzelrippe ab Nase gemessen)"));
  s.Text(31, kLinks, QT_TRANSLATE_NOOP("Tarolin", "nach Schenk"));
  s.Text(31, kNeutralpunktX, np(mitLeitwerk ? z.NPSchenk : npf));
  s.Text(31, kNormalTextX, QT_TRANSLATE_NOOP("Tarolin", "Normalmodell"));
  s.Text(31, kNurfluegelTextX, QT_TRANSLATE_NOOP("Tarolin", "Nurflügel"));
  s.Text(32, kLinks, QT_TRANSLATE_NOOP("Tarolin", "nach Altenkirch"));
  s.Text(32, kNeutralpunktX, np(mitLeitwerk ? z.NPAltenkirch : npf));
  s.Text(32, kNormalTextX, spText(normal.hinten));
  s.Text(32, kNormalWertX, mitLeitwerk ? sp(z.NPRussow, normal.hinten) : "");
  s.Text(32, kNurfluegelTextX, spText(nurfluegel.hinten));
  s.Text(32, kNurfluegelWertX, mitLeitwerk ? "" : sp(npf, nurfluegel.hinten));
  s.Text(33, kLinks, QT_TRANSLATE_NOOP("Tarolin", "nach Rußow"));
  s.Text(33, kNeutralpunktX, np(mitLeitwerk ? z.NPRussow : npf));
  s.Text(33, kNormalTextX, spText(normal.vorn));
  s.Text(33, kNormalWertX, mitLeitwerk ? sp(z.NPRussow, normal.vorn) : "");
  s.Text(33, kNurfluegelTextX, spText(nurfluegel.vorn));
  s.Text(33, kNurfluegelWertX, mitLeitwerk ? "" : sp(npf, nurfluegel.vorn));

  if (art == Modellart::Ente) {
    EnteZeilen(s, z, empfehlung);
    return std::move(s).Fertig();
  }
  if (!mitLeitwerk) {
    s.Text(35, kLinks,
           QT_TRANSLATE_NOOP("Tarolin",
                             "Das Modell sollte auf einen Schwerpunkt eingestellt werden,"));
    s.Text(36, kLinks, Rat(nurfluegel.hinten, kRatSoDass));
    s.Text(37, kLinks, RatEnde(nurfluegel.vorn));
    return std::move(s).Fertig();
  }

  s.Text(35, kLinks, kUeberschrift, Schriftstil::Fett,
         QT_TRANSLATE_NOOP("Tarolin",
                           "Schwerpunkt (Druckpunkt), Einstellwinkeldifferenz, Stabilitätsmass"));
  s.Text(36, kLinks,
         QT_TRANSLATE_NOOP("Tarolin", "(gerechnet für Auftriebsbeiwerte von 0,1 bis 1,2)"));
  // The trim table in two halves of six lift coefficients, each under its own heading.
  Trimmhaelfte(
      s, form, 38,
      QT_TRANSLATE_NOOP("Tarolin", "ca            0,1     0,2     0,3     0,4     0,5     0,6"), 1);
  Trimmhaelfte(
      s, form, 43,
      QT_TRANSLATE_NOOP("Tarolin", "ca            0,7     0,8     0,9     1,0     1,1     1,2"), 7);
  s.Text(48, kLinks,
         QT_TRANSLATE_NOOP("Tarolin",
                           "Das Modell sollte auf einen SP und die dazu gehörige EWD eingestellt"));
  s.Text(49, kLinks, Rat(normal.hinten, kRatWerdenSoDass));
  s.Text(50, kLinks, RatEnde(normal.vorn));
  return std::move(s).Fertig();
}

}  // namespace tarolin
