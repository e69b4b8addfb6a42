/*
 * Builds AVL's geometry text from the exchange model: a header with the reference values and the
 * CG as moment reference, then one SURFACE block for the wing and one for a tail or canard. Each
 * block is first gathered into an Abschnitt, holding the stations from Stationspunkte, an
 * incidence per station, the airfoil lines and the comments. SurfaceSchreiben then turns it into
 * text. Names and comments lose control characters and are cut to AVL's line limits without
 * splitting a UTF-8 character.
 */
#include "exchange/avl_datei.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <vector>

#include "exchange/austausch_geometrie.h"
#include "exchange/zahl_format.h"

namespace tarolin {

namespace {

std::string L(double mm) {
  return ZahlText(mm, 4, true);
}

std::string Zeile(std::initializer_list<std::string> felder) {
  std::string zeile;
  for (const std::string& f : felder) {
    // Two spaces between fields and none before the first.
    if (!zeile.empty()) zeile += "  ";
    zeile += f;
  }
  return zeile + "\n";
}

// The title: one line that AVL must not take for a comment, within its 80 characters.
std::string Titel(const std::string& name) {
  std::string titel;
  for (char c : name) {
    if (c == '!') break;  // the rest would be cut as a comment
    // Control characters become spaces, so a line break in the name cannot start a second line.
    titel += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
  }
  // Leading spaces and '#' are removed; for example, "## Glider" becomes "Glider". If the name
  // holds nothing else, everything is erased and the default title follows.
  titel.erase(0, titel.find_first_not_of(" #"));
  while (!titel.empty() && titel.back() == ' ') titel.pop_back();
  if (titel.empty()) titel = "Tarolin-Modell";
  if (titel.size() > 80) {
    titel.resize(80);
    // UTF-8 continuation bytes have top bits 10. If a two-byte character starts at byte 79, the
    // loop removes nothing and the check below then drops its lead byte at 79. For a three-byte
    // character starting at 78, the loop drops 79 and the check drops 78.
    while (!titel.empty() && (static_cast<unsigned char>(titel.back()) & 0xC0) == 0x80)
      titel.pop_back();  // no half UTF-8 character at the cut
    if (!titel.empty() && static_cast<unsigned char>(titel.back()) >= 0xC0) titel.pop_back();
  }
  return titel;
}

// The four digits of a NACA four-digit airfoil named like "NACA 2412" or "naca2412.dat".
std::optional<std::string> NacaZiffern(const std::string& profil) {
  std::string klein;
  // Lowercased, so "NACA", "Naca" and "naca" all match.
  for (char c : profil) klein += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto pos = klein.find("naca");
  if (pos == std::string::npos) return std::nullopt;
  std::size_t i = pos + 4;
  while (i < klein.size() && (klein[i] == ' ' || klein[i] == '-' || klein[i] == '_')) ++i;
  std::size_t j = i;
  while (j < klein.size() && std::isdigit(static_cast<unsigned char>(klein[j]))) ++j;
  // Exactly four digits: "NACA 23012" has five and is refused, while "naca2412.dat" stops at the
  // dot after four.
  if (j - i != 4) return std::nullopt;
  return klein.substr(i, 4);
}

bool DatDatei(const std::string& profil) {
  // At least one character must come before the four-character extension.
  if (profil.size() < 5) return false;
  std::string endung = profil.substr(profil.size() - 4);
  for (char& c : endung) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // A name holding a double quote is refused, because names with spaces are written inside quotes.
  return endung == ".dat" && profil.find('"') == std::string::npos;
}

// One SURFACE block as SurfaceSchreiben writes it; ainc needs one entry for each entry of punkte.
struct Abschnitt {
  std::string name;
  int nChord = 0;
  std::vector<Stationspunkt> punkte;  // root to tip, relative to the surface's root
  std::vector<double> ainc;           // per station
  std::string profilZeilen;           // keyword and data lines after every section
  std::vector<std::string> kommentare;
  std::optional<Punkt3> verschiebung;  // TRANSLATE
};

// A comment line: one line, within the 128 characters AVL reads (no half UTF-8 character).
std::string Kommentar(const std::string& text) {
  std::string zeile = "# ";
  for (char c : text) zeile += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
  // Cut to 120 bytes, below AVL's 128, and trimmed as the title is. The "# " prefix keeps the line
  // from becoming empty during trimming.
  if (zeile.size() > 120) {
    zeile.resize(120);
    while ((static_cast<unsigned char>(zeile.back()) & 0xC0) == 0x80) zeile.pop_back();
    if (static_cast<unsigned char>(zeile.back()) >= 0xC0) zeile.pop_back();
  }
  return zeile + "\n";
}

void SurfaceSchreiben(std::string& text, const Abschnitt& a) {
  text += "#====================================================\n";
  for (const std::string& k : a.kommentare) text += Kommentar(k);
  text += "SURFACE\n" + a.name + "\n";
  // With one trapezoid, the panel count on the surface line comes from the root station's
  // streifen; otherwise each section carries its own.
  const int trapeze = static_cast<int>(a.punkte.size()) - 1;
  const bool eines = trapeze == 1;
  if (eines) {
    text += "#Nchord  Cspace  Nspan  Sspace\n";
    text += Zeile({std::to_string(a.nChord), "1.0", std::to_string(a.punkte[0].streifen), "1.0"});
  } else {
    text += "#Nchord  Cspace        (Nspan/Sspace given per SECTION)\n";
    text += Zeile({std::to_string(a.nChord), "1.0"});
  }
  // YDUPLICATE 0.0 mirrors the surface about y = 0, so only the right half's sections are written.
  text += "YDUPLICATE\n0.0\n";
  if (a.verschiebung) {
    text += "#dX (tail root behind the wing root)  dY  dZ (tail root above the wing root)\n";
    text +=
        "TRANSLATE\n" + Zeile({L(a.verschiebung->x), L(a.verschiebung->y), L(a.verschiebung->z)});
  }
  text += eines ? "#Xle  Yle  Zle  Chord  Ainc\n" : "#Xle  Yle  Zle  Chord  Ainc  Nspan  Sspace\n";
  for (int i = 0; i <= trapeze; ++i) {
    const Stationspunkt& p = a.punkte[i];
    const std::string ainc = ZahlText(a.ainc[i], 4, true);
    text += "SECTION\n";
    if (eines) {
      text += Zeile({L(p.x), L(p.y), L(p.z), L(p.tiefe), ainc});
    } else {
      const bool letzte = i == trapeze;
      // The tip's "0" and "0.0" fill the columns that AVL leaves unused on the last section.
      text += Zeile({L(p.x), L(p.y), L(p.z), L(p.tiefe), ainc,
                     letzte ? "0" : std::to_string(p.streifen), letzte ? "0.0" : "1.0"});
    }
    // The same airfoil lines follow every section, so all sections of the surface share one
    // airfoil.
    text += a.profilZeilen;
  }
}

}  // namespace

std::string AvlText(const AustauschModell& m) {
  std::string text = Titel(m.name) + "\n";
  text += "# Written by Tarolin. Lengths in mm (Lunit = 0.001 m), angles in degrees.\n";
  text +=
      "# Sref, Cref, Bref: Tarolin's wing area, mean chord and span (span along the surface).\n";
  text +=
      "# Xref: the centre of gravity Tarolin recommends, behind the wing root's leading edge.\n";
  text += "#Mach\n0.0\n";
  // iYsym 0 means no symmetry is assumed in the solution; the mirrored geometry comes from
  // YDUPLICATE instead.
  text += "#iYsym  iZsym  Zsym\n0       0      0.0\n";
  text += "#Sref  Cref  Bref\n" +
          Zeile({ZahlText(m.flaeche, 1, true), L(m.mittlTiefe), L(m.spannweite)});
  text +=
      "#Xref  Yref  Zref      (moment reference = CG)\n" + Zeile({L(m.schwerpunkt), "0.0", "0.0"});

  Abschnitt fluegel;
  fluegel.name = "Wing";
  fluegel.nChord = kProfilPanelsFluegel;
  fluegel.punkte = Stationspunkte(m.fluegel, FluegelVForm(m));
  for (int i = 0; i <= m.fluegel.anzahl; ++i)
    fluegel.ainc.push_back(m.leitwerk ? 0.0 : m.schraenkung[i]);
  // A NACA code wins over a .dat ending, so "naca2412.dat" is written as NACA 2412 and not as
  // AFILE.
  if (const auto naca = NacaZiffern(m.profilname)) {
    fluegel.profilZeilen = "NACA\n" + *naca + "\n";
    fluegel.kommentare.push_back("Airfoil " + m.profilname + " as its NACA code.");
  } else if (DatDatei(m.profilname)) {
    const bool leerzeichen = m.profilname.find(' ') != std::string::npos;
    fluegel.profilZeilen =
        "AFILE\n" + (leerzeichen ? "\"" + m.profilname + "\"" : m.profilname) + "\n";
    fluegel.kommentare.push_back("Airfoil file " + m.profilname +
                                 ": AVL looks for it in the folder it runs in.");
  } else {
    fluegel.kommentare.push_back(
        "Airfoil " + (m.profilname.empty() ? std::string("(none named)") : m.profilname) +
        ": no NACA code or airfoil file known, so AVL takes a flat plate.");
  }
  if (!m.leitwerk && m.fluegel.anzahl > 0)
    fluegel.kommentare.push_back("Ainc: the flying wing's twist against the root, nose up +.");
  SurfaceSchreiben(text, fluegel);

  if (m.leitwerk) {
    Abschnitt leitwerk;
    // A negative distance names the surface Canard whatever its V angle; behind the wing, a
    // non-zero V angle gives "V-tail".
    leitwerk.name = m.abstand < 0 ? "Canard" : m.vWinkelLeitwerk != 0 ? "V-tail" : "Stab";
    leitwerk.nChord = kProfilPanelsLeitwerk;
    leitwerk.punkte = Stationspunkte(*m.leitwerk, LeitwerkVForm(m));
    // The tail gets zero incidence at every station.
    leitwerk.ainc.assign(leitwerk.punkte.size(), 0.0);
    // TRANSLATE moves the whole surface, so the tail's stations stay relative to its own root
    // leading edge.
    leitwerk.verschiebung = Punkt3{m.abstand, 0, m.leitwerksHoehe};
    leitwerk.kommentare.push_back("Tail airfoil: symmetric, a flat camber line.");
    SurfaceSchreiben(text, leitwerk);
  }
  return text;
}

}  // namespace tarolin
