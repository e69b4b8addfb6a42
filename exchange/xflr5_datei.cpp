/*
 * Writes the exchange model as an XFLR5 plane file through QXmlStreamWriter: a comment and Units,
 * then a Plane with its name, a description and one wing element per surface. Each wing element
 * lists its sections from Stationspunkte: span position along the surface, chord, offset, dihedral
 * and twist, panel counts and foil names. Lengths go out in metres. The wing's foil name is the
 * airfoil field without a known file extension.
 */
#include "exchange/xflr5_datei.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>
#include <cctype>

#include "exchange/austausch_geometrie.h"
#include "exchange/zahl_format.h"

namespace tarolin {

namespace {

// Text as XML holds it: control characters (never part of a name) are dropped.
QString Q(const std::string& text) {
  QString q = QString::fromStdString(text);
  // Drops code units below 0x20 as well as 0xFFFE and 0xFFFF; XML 1.0 excludes those last two and
  // most of the others from text.
  q.removeIf([](QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0xFFFE); });
  return q;
}

// Metres from mm, to the micrometre.
QString M(double mm) {
  // Six decimals of metres are whole micrometres; for example, 1234.5 mm is 1.2345 m.
  return Q(ZahlText(mm / 1000, 6));
}

QString Grad(double grad) {
  return Q(ZahlText(grad, 4));
}

void Element(QXmlStreamWriter& w, const char* name, const QString& text) {
  w.writeTextElement(QString::fromLatin1(name), text);
}

// One surface as WingSchreiben writes it. flaeche points at a surface that must outlive the call;
// twist needs one value per station and vForm one per trapezoid.
struct Flaechenangaben {
  const char* name;
  const char* typ;
  Punkt3 lage;
  const AustauschFlaeche* flaeche;
  std::vector<double> vForm;
  std::vector<double> twist;  // per station
  int profilPanels;
  QString profil;
};

void WingSchreiben(QXmlStreamWriter& w, const Flaechenangaben& a) {
  w.writeStartElement(QStringLiteral("wing"));
  Element(w, "Name", QString::fromLatin1(a.name));
  Element(w, "Type", QString::fromLatin1(a.typ));
  // Three metre values joined by comma and space: the wing at the origin, and a tail at its
  // distance and height.
  Element(w, "Position",
          M(a.lage.x) + QStringLiteral(", ") + M(a.lage.y) + QStringLiteral(", ") + M(a.lage.z));
  Element(w, "Tilt_angle", QStringLiteral("0"));
  // Every surface is written symmetric, so the sections describe one half.
  Element(w, "Symetric", QStringLiteral("true"));
  Element(w, "isFin", QStringLiteral("false"));
  Element(w, "isDoubleFin", QStringLiteral("false"));
  Element(w, "isSymFin", QStringLiteral("false"));
  w.writeStartElement(QStringLiteral("Sections"));
  // Only entwickelt, tiefe, x and streifen are written from each point; the angle goes out as
  // Dihedral, not as a projected position.
  const std::vector<Stationspunkt> punkte = Stationspunkte(*a.flaeche, a.vForm);
  for (std::size_t i = 0; i < punkte.size(); ++i) {
    const bool letzte = i + 1 == punkte.size();
    const Stationspunkt& p = punkte[i];
    w.writeStartElement(QStringLiteral("Section"));
    Element(w, "y_position", M(p.entwickelt));
    Element(w, "Chord", M(p.tiefe));
    Element(w, "xOffset", M(p.x));
    // The dihedral of the trapezoid outboard of the section; the tip's is unused.
    Element(w, "Dihedral", letzte ? QStringLiteral("0") : Grad(a.vForm[i]));
    Element(w, "Twist", Grad(a.twist[i]));
    Element(w, "x_number_of_panels", QString::number(a.profilPanels));
    Element(w, "x_panel_distribution", QStringLiteral("COSINE"));
    // The tip section gets one uniform panel because no trapezoid follows it.
    Element(w, "y_number_of_panels", QString::number(letzte ? 1 : p.streifen));
    Element(w, "y_panel_distribution",
            letzte ? QStringLiteral("UNIFORM") : QStringLiteral("COSINE"));
    Element(w, "Left_Side_FoilName", a.profil);
    Element(w, "Right_Side_FoilName", a.profil);
    w.writeEndElement();
  }
  w.writeEndElement();
  w.writeEndElement();
}

}  // namespace

std::string FluegelProfilName(const AustauschModell& m) {
  std::string name = m.profilname;
  const auto punkt = name.rfind('.');
  // Only a three-letter ending after the last dot counts. For example, "prof.Dat" becomes "prof",
  // while "clark.y" is kept whole.
  if (punkt != std::string::npos && name.size() - punkt == 4) {
    std::string endung = name.substr(punkt + 1);
    for (char& c : endung) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (endung == "dat" || endung == "koo" || endung == "pro") name.resize(punkt);
  }
  while (!name.empty() && name.back() == ' ') name.pop_back();
  // A name that is empty after trimming falls back to a fixed foil name.
  return name.empty() ? "Fluegelprofil" : name;
}

std::string Xflr5Text(const AustauschModell& m) {
  QByteArray text;  // UTF-8, and the declaration says so
  QXmlStreamWriter w(&text);
  w.setAutoFormatting(true);
  w.setAutoFormattingIndent(4);
  w.writeStartDocument();
  w.writeDTD(QStringLiteral("<!DOCTYPE explane>"));
  // Formatted once and used in both the comment and the Description.
  const QString schwerpunkt = Q(ZahlText(m.schwerpunkt, 1, true));
  w.writeComment(
      QStringLiteral(" Written by Tarolin. Lengths in metres (length_unit_to_meter 1), angles in "
                     "degrees; y_position along the surface. The centre of gravity Tarolin "
                     "recommends lies ") +
      schwerpunkt +
      QStringLiteral(" mm behind the wing root's leading edge (no mass, so no Point_Mass). "
                     "XFLR5 needs foils of the names below. "));
  w.writeStartElement(QStringLiteral("explane"));
  w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
  w.writeStartElement(QStringLiteral("Units"));
  // A factor of 1 because every length below is already in metres.
  Element(w, "length_unit_to_meter", QStringLiteral("1"));
  Element(w, "mass_unit_to_kg", QStringLiteral("1"));
  w.writeEndElement();
  w.writeStartElement(QStringLiteral("Plane"));
  Element(w, "Name", m.name.empty() ? QStringLiteral("Tarolin-Modell") : Q(m.name));
  Element(w, "Description",
          QStringLiteral("Tarolin: empfohlener Schwerpunkt ") + schwerpunkt +
              QString::fromUtf8(" mm hinter der Vorderkante der Flügelwurzel"));
  Element(w, "has_body", QStringLiteral("false"));

  Flaechenangaben fluegel{"Main Wing",
                          "MAINWING",
                          {},
                          &m.fluegel,
                          FluegelVForm(m),
                          {},
                          kProfilPanelsFluegel,
                          Q(FluegelProfilName(m))};
  // As in the AVL file, twist reaches only a flying wing's sections.
  for (int i = 0; i <= m.fluegel.anzahl; ++i)
    fluegel.twist.push_back(m.leitwerk ? 0.0 : m.schraenkung[i]);
  WingSchreiben(w, fluegel);
  if (m.leitwerk) {
    // Type ELEVATOR serves tail and canard alike; only a flat tail behind the wing is named
    // "Elevator", where the AVL file says "Stab".
    const char* name = m.abstand < 0 ? "Canard" : m.vWinkelLeitwerk != 0 ? "V-tail" : "Elevator";
    WingSchreiben(w, {name,
                      "ELEVATOR",
                      {m.abstand, 0, m.leitwerksHoehe},
                      &*m.leitwerk,
                      LeitwerkVForm(m),
                      std::vector<double>(m.leitwerk->anzahl + 1, 0.0),
                      kProfilPanelsLeitwerk,
                      QString::fromLatin1(kLeitwerkProfilName)});
  }
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndDocument();
  return text.toStdString();
}

}  // namespace tarolin
