#include "modelfile/modell_zusatz_datei.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/texte.h"
#include "core/zahlen.h"
#include "files/datei_ersetzen.h"
#include "files/dateifehler.h"
#include "files/offene_datei.h"
#include "files/pfad.h"
#include "files/systemaufrufe.h"

namespace tarolin {

namespace {

constexpr std::string_view kDamEndung = ".dam";
constexpr std::string_view kZusatzEndung = ".tarolin.json";
constexpr const char* kFormatSchluessel = "format";

// The fewest digits that give the same value back; without an exponent where that stays short
// (100000, not 1e+05). Only finite values get here (ZusatzWertePruefen).
template <typename T>
std::string Zahltext(T wert) {
  std::array<char, 64> puffer{};
  const T betrag = wert < 0 ? -wert : wert;
  const bool fest = betrag == 0 || (betrag >= T(1e-4) && betrag < T(1e15));
  const auto [ende, fehler] =
      fest ? std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert,
                           std::chars_format::fixed)
           : std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert);
  return fehler == std::errc() ? std::string(puffer.data(), ende) : std::string("0");
}

std::string Schluessel(std::string_view name) {
  return "\"" + std::string(name) + "\"";
}

// A field that kept its default, named, with the reason.
std::string Verworfen(std::string_view name, std::string_view grund) {
  return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "„%1“: %2"), {name, grund});
}

// How a field's value is named and limited: the limits of a number (core/modell_zusatz.h), or
// for a text the sentence's subject; `erste` is the number of a list's first element ("Trapez
// 1", "Station 0").
struct Art {
  const ZusatzGrenze* grenze = nullptr;
  std::string_view bezeichnung{};
  int erste = 0;
  std::string_view teil{};  // a single value's part ("außen")
};

// How a member of type T goes into the file and comes back. Json() gives its JSON text;
// LesenEins() takes a JSON value and returns the sentence saying why it could not (empty when it
// was taken); Pruefen() gives the sentence for a value that must not be written. A float is
// written as a float (0.1f as "0.1", not 0.10000000149011612). `teil` is the element's number
// in a list, for the sentence.
template <typename T>
struct Wandler;

template <typename T>
requires std::is_floating_point_v<T>
struct Wandler<T> {
  static std::string Json(T wert) { return Zahltext(wert); }
  static std::string Pruefen(T wert, const Art& a, std::string_view teil) {
    return ZusatzPruefen(*a.grenze, static_cast<double>(wert), teil);
  }
  static std::string LesenEins(const QJsonValue& v, T& ziel, const Art& a, std::string_view teil) {
    if (!v.isDouble()) return ZusatzKeineZahl(*a.grenze, teil);
    const double wert = v.toDouble();
    // Checked as the float it becomes, which is what a window would have kept.
    if (auto p = ZusatzPruefen(*a.grenze, wert, teil); !p.empty()) return p;
    if (auto p = Pruefen(static_cast<T>(wert), a, teil); !p.empty()) return p;
    ziel = static_cast<T>(wert);
    return {};
  }
};

template <>
struct Wandler<std::string> {
  static std::string Json(const std::string& wert) {
    // Qt escapes quotes, backslashes and control characters; the one-element array is cut off.
    const QByteArray feld =
        QJsonDocument(QJsonArray{QString::fromStdString(wert)}).toJson(QJsonDocument::Compact);
    return feld.mid(1, feld.size() - 2).toStdString();
  }
  static std::string Pruefen(const std::string&, const Art&, std::string_view) { return {}; }
  static std::string LesenEins(const QJsonValue& v, std::string& ziel, const Art& a,
                               std::string_view) {
    if (!v.isString())
      return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1 ist kein Text."), {a.bezeichnung});
    ziel = v.toString().toStdString();
    return {};
  }
};

// The flight test's trim unit, as a word.
constexpr std::array<std::pair<TrimmEinheit, std::string_view>, 3> kTrimmEinheiten{
    {{TrimmEinheit::Grad, "grad"},
     {TrimmEinheit::MillimeterEndleiste, "mm"},
     {TrimmEinheit::ServoProzent, "servo"}}};

template <>
struct Wandler<TrimmEinheit> {
  static std::string Json(TrimmEinheit wert) {
    for (const auto& [einheit, wort] : kTrimmEinheiten)
      if (einheit == wert) return "\"" + std::string(wort) + "\"";
    return "\"grad\"";
  }
  static std::string Pruefen(TrimmEinheit, const Art&, std::string_view) { return {}; }
  static std::string LesenEins(const QJsonValue& v, TrimmEinheit& ziel, const Art& a,
                               std::string_view) {
    for (const auto& [einheit, wort] : kTrimmEinheiten)
      if (v.isString() && v.toString().toStdString() == wort) {
        ziel = einheit;
        return {};
      }
    return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1 ist keine von „grad“, „mm“ und „servo“."),
                     {a.bezeichnung});
  }
};

// The flight test's rows: one object per row, a cell as a number or null when it was left
// empty, so a half-filled row comes back as it was typed. A damaged row stays an empty row (the
// rows keep their numbers); a damaged cell stays empty. Each is named.
struct ErprobungsZelle {
  std::string_view name;
  std::optional<double> ErprobungsFlug::*glied;
  const ZusatzGrenze* grenze;
};
constexpr std::array<ErprobungsZelle, 4> kErprobungsZellen{
    {{"schwerpunkt", &ErprobungsFlug::schwerpunkt, &kErprobungSchwerpunktGrenze},
     {"masse", &ErprobungsFlug::masse, &kErprobungMasseGrenze},
     {"geschwindigkeit", &ErprobungsFlug::geschwindigkeit, &kErprobungGeschwindigkeitGrenze},
     {"trimm", &ErprobungsFlug::trimm, &kErprobungTrimmGrenze}}};

std::string InZeile(std::size_t i) {
  return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "in Zeile %1"), {std::to_string(i + 1)});
}

template <>
struct Wandler<std::vector<ErprobungsFlug>> {
  static std::string Json(const std::vector<ErprobungsFlug>& fluege) {
    if (fluege.empty()) return "[]";
    std::string text = "[";
    for (std::size_t i = 0; i < fluege.size(); ++i) {
      text += i ? ",\n        {" : "\n        {";
      for (std::size_t z = 0; z < kErprobungsZellen.size(); ++z) {
        const auto& wert = fluege[i].*kErprobungsZellen[z].glied;
        text += (z ? ", " : "") + Schluessel(kErprobungsZellen[z].name) + ": " +
                (wert ? Zahltext(*wert) : std::string("null"));
      }
      text += "}";
    }
    return text + "\n    ]";
  }
  static std::string Pruefen(const std::vector<ErprobungsFlug>& fluege, const Art&,
                             std::string_view) {
    for (std::size_t i = 0; i < fluege.size(); ++i)
      for (const ErprobungsZelle& z : kErprobungsZellen)
        if (const auto& wert = fluege[i].*z.glied)
          if (auto p = ZusatzPruefen(*z.grenze, *wert, InZeile(i)); !p.empty()) return p;
    return {};
  }
  static std::string LesenEins(const QJsonValue& v, std::vector<ErprobungsFlug>& ziel, const Art& a,
                               std::string_view) {
    if (!v.isArray())
      return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "%1 sind keine Liste."), {a.bezeichnung});
    std::string saetze;
    const auto nennen = [&saetze](const std::string& satz) {
      saetze += (saetze.empty() ? "" : " ") + satz;
    };
    const QJsonArray zeilen = v.toArray();
    ziel.assign(static_cast<std::size_t>(zeilen.size()), ErprobungsFlug{});
    for (std::size_t i = 0; i < ziel.size(); ++i) {
      const QJsonValue zeile = zeilen[static_cast<qsizetype>(i)];
      if (!zeile.isObject()) {
        nennen(Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Zeile %1 ist kein Objekt."),
                         {std::to_string(i + 1)}));
        continue;
      }
      const QJsonObject zellen = zeile.toObject();
      for (const ErprobungsZelle& z : kErprobungsZellen) {
        const QJsonValue wert =
            zellen.value(QString::fromUtf8(z.name.data(), static_cast<qsizetype>(z.name.size())));
        if (wert.isUndefined() || wert.isNull()) continue;  // left empty
        if (!wert.isDouble()) {
          nennen(ZusatzKeineZahl(*z.grenze, InZeile(i)));
        } else if (auto p = ZusatzPruefen(*z.grenze, wert.toDouble(), InZeile(i)); !p.empty()) {
          nennen(p);
        } else {
          ziel[i].*z.glied = wert.toDouble();
        }
      }
    }
    return saetze;
  }
};

// One member of ModellZusatz in the file: its name there (the member's own), how it is written,
// checked before writing and read. Reading gives the member its default first and takes what
// it can: a list of the right length keeps every good element.
struct Feld {
  std::string_view name;
  std::function<std::string(const ModellZusatz&)> json;
  std::function<std::string(const ModellZusatz&)> pruefen;
  std::function<void(const QJsonValue&, ModellZusatz&, std::vector<std::string>&)> lesen;
};

template <typename T>
Feld Eintrag(std::string_view name, T ModellZusatz::*glied, Art art) {
  return {
      name, [glied](const ModellZusatz& z) { return Wandler<T>::Json(z.*glied); },
      [glied, art](const ModellZusatz& z) { return Wandler<T>::Pruefen(z.*glied, art, art.teil); },
      [name, glied, art](const QJsonValue& v, ModellZusatz& z,
                         std::vector<std::string>& verworfen) {
        if (auto p = Wandler<T>::LesenEins(v, z.*glied, art, art.teil); !p.empty())
          verworfen.push_back(Verworfen(name, p));
      }};
}

// A list per station or per trapezoid, of a fixed number of values.
template <typename E, std::size_t N>
Feld Eintrag(std::string_view name, std::array<E, N> ModellZusatz::*glied, Art art) {
  const auto teil = [art](std::size_t i) {
    return std::to_string(static_cast<int>(i) + art.erste);
  };
  return {
      name,
      [glied](const ModellZusatz& z) {
        std::string text = "[";
        for (std::size_t i = 0; i < N; ++i)
          text += (i ? ", " : "") + Wandler<E>::Json((z.*glied)[i]);
        return text + "]";
      },
      [glied, art, teil](const ModellZusatz& z) {
        for (std::size_t i = 0; i < N; ++i)
          if (auto p = Wandler<E>::Pruefen((z.*glied)[i], art, teil(i)); !p.empty()) return p;
        return std::string();
      },
      [name, glied, art, teil](const QJsonValue& v, ModellZusatz& z,
                               std::vector<std::string>& verworfen) {
        if (!v.isArray() || static_cast<std::size_t>(v.toArray().size()) != N) {
          verworfen.push_back(
              Verworfen(name, Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "keine Liste von %1 Werten."),
                                        {std::to_string(N)})));
          return;
        }
        const QJsonArray liste = v.toArray();
        for (std::size_t i = 0; i < N; ++i)
          if (auto p = Wandler<E>::LesenEins(liste[static_cast<qsizetype>(i)], (z.*glied)[i], art,
                                             teil(i));
              !p.empty())
            verworfen.push_back(Verworfen(std::string(name) + "[" + std::to_string(i) + "]", p));
      }};
}

// Every member of ModellZusatz, in the order of the file, with its limits. A new input is one
// line here and its limits one line in core/modell_zusatz.h.
const std::vector<Feld>& Felder() {
  static const std::vector<Feld> felder = {
      Eintrag("leitwerksHoehe", &ModellZusatz::leitwerksHoehe, {&kLeitwerksHoeheGrenze}),
      Eintrag("vWinkelLeitwerk", &ModellZusatz::vWinkelLeitwerk, {&kVWinkelGrenze}),
      Eintrag("vForm", &ModellZusatz::vForm, {&kVFormGrenze, {}, 1}),  // per trapezoid
      Eintrag("etaUntergrenze", &ModellZusatz::etaUntergrenze, {&kEtaUntergrenzeGrenze}),
      // The flying-wing design.
      Eintrag("cm0Aussen", &ModellZusatz::cm0Aussen, {&kMomentenbeiwertGrenze, {}, 0, kAussen}),
      Eintrag("a0Aussen", &ModellZusatz::a0Aussen, {&kNullauftriebswinkelGrenze, {}, 0, kAussen}),
      Eintrag("profilAussen", &ModellZusatz::profilAussen,
              {nullptr, QT_TRANSLATE_NOOP("Tarolin", "Der Name der Profildatei außen")}),
      Eintrag("auftriebsbeiwert", &ModellZusatz::auftriebsbeiwert, {&kAuftriebsbeiwertGrenze}),
      Eintrag("stabilitaetsmass", &ModellZusatz::stabilitaetsmass, {&kStabilitaetsmassGrenze}),
      Eintrag("schraenkung", &ModellZusatz::schraenkung, {&kSchraenkungGrenze}),  // per station
      // The flight test.
      Eintrag("fluege", &ModellZusatz::fluege,
              {nullptr, QT_TRANSLATE_NOOP("Tarolin", "Die Flüge der Flugerprobung")}),
      Eintrag("trimmEinheit", &ModellZusatz::trimmEinheit,
              {nullptr, QT_TRANSLATE_NOOP("Tarolin", "Die Einheit der Trimmung")}),
      Eintrag("temperatur", &ModellZusatz::temperatur, {&kLufttemperaturGrenze}),
      Eintrag("platzhoehe", &ModellZusatz::platzhoehe, {&kPlatzhoeheGrenze}),
  };
  return felder;
}

}  // namespace

std::string ZusatzPfad(std::string_view modellPfad) {
  const std::string name = OhneOrdner(modellPfad);
  std::string pfad(modellPfad);
  if (name.size() > kDamEndung.size()) {
    std::string endung = name.substr(name.size() - kDamEndung.size());
    for (char& c : endung) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (endung == kDamEndung) pfad.resize(pfad.size() - kDamEndung.size());
  }
  return pfad + std::string(kZusatzEndung);
}

std::string ZusatzWertePruefen(const ModellZusatz& zusatz) {
  for (const Feld& f : Felder())
    if (std::string p = f.pruefen(zusatz); !p.empty()) return p;
  return {};
}

QByteArray ZusatzBytes(const ModellZusatz& zusatz) {
  if (std::string p = ZusatzWertePruefen(zusatz); !p.empty()) throw Fehler(p);
  std::string text =
      "{\n    " + Schluessel(kFormatSchluessel) + ": " + std::to_string(kZusatzFormat);
  for (const Feld& f : Felder()) text += ",\n    " + Schluessel(f.name) + ": " + f.json(zusatz);
  text += "\n}\n";
  return QByteArray::fromStdString(text);
}

ZusatzGelesen ZusatzLesen(std::string_view bytes) {
  const auto problem = [](std::string text) { return ZusatzGelesen{ModellZusatz{}, text, {}}; };
  QJsonParseError fehler{};
  const QJsonDocument doc = QJsonDocument::fromJson(
      QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), &fehler);
  if (fehler.error != QJsonParseError::NoError)
    return problem(Einsetzen(
        QT_TRANSLATE_NOOP("Tarolin", "sie ist keine gültige JSON-Datei (Fehler an Stelle %1)"),
        {std::to_string(fehler.offset)}));
  if (!doc.isObject()) return problem(QT_TRANSLATE_NOOP("Tarolin", "sie enthält kein JSON-Objekt"));
  const QJsonObject objekt = doc.object();
  const QJsonValue format = objekt.value(QLatin1String(kFormatSchluessel));
  if (format.isUndefined()) return problem(QT_TRANSLATE_NOOP("Tarolin", "die Formatnummer fehlt"));
  if (!format.isDouble())
    return problem(QT_TRANSLATE_NOOP("Tarolin", "die Formatnummer ist keine Zahl"));
  if (format.toDouble() != kZusatzFormat)
    return problem(Einsetzen(
        QT_TRANSLATE_NOOP("Tarolin", "das Format %1 ist unbekannt (gelesen wird Format %2)"),
        {Zahltext(format.toDouble()), std::to_string(kZusatzFormat)}));
  ZusatzGelesen gelesen;
  for (const Feld& f : Felder()) {
    const QJsonValue wert =
        objekt.value(QString::fromUtf8(f.name.data(), static_cast<qsizetype>(f.name.size())));
    if (wert.isUndefined()) continue;  // written before the field existed: its default
    f.lesen(wert, gelesen.zusatz, gelesen.verworfen);
  }
  return gelesen;
}

ZusatzGelesen ZusatzDateiLesen(const std::string& modellPfad) {
  const std::string pfad = ZusatzPfad(modellPfad);
  if (!Vorhanden(pfad)) return {};  // a model without extras, or saved before they existed
  try {
    OffeneDatei datei(pfad);
    return ZusatzLesen(
        datei.AllesLesen(kZusatzGroesste, QT_TRANSLATE_NOOP("Tarolin", "sie ist größer als 1 MB")));
  } catch (const Fehler& f) {
    return {ModellZusatz{}, f.what(), {}};
  }
}

std::string ZusatzAltPfad(const std::string& zusatzPfad) {
  std::string pfad = zusatzPfad + ".alt";
  for (int nummer = 2; Vorhanden(pfad) && nummer <= kZusatzAltGroessteNummer; ++nummer)
    pfad = zusatzPfad + ".alt" + std::to_string(nummer);
  return pfad;
}

std::string ZusatzMeldung(const std::string& zusatzPfad, const ZusatzGelesen& gelesen) {
  const std::string datei = OhneOrdner(zusatzPfad);
  const std::string alt = OhneOrdner(ZusatzAltPfad(zusatzPfad));
  if (!gelesen.problem.empty())
    return Einsetzen(
        QT_TRANSLATE_NOOP("Tarolin",
                          "Die Zusatzdatei „%1“ kann nicht verwendet werden: %2.\rFür die "
                          "Zusatzangaben gelten die Vorgabewerte; das Modell selbst ist "
                          "geladen.\rBeim nächsten Speichern bleibt die bisherige Datei als „%3“ "
                          "erhalten."),
        {datei, gelesen.problem, alt});
  std::string felder;
  for (const std::string& feld : gelesen.verworfen) felder += (felder.empty() ? "" : "\r") + feld;
  return Einsetzen(QT_TRANSLATE_NOOP("Tarolin",
                                     "Die Zusatzdatei „%1“ ist nicht vollständig lesbar. Diese "
                                     "Angaben haben ihren Vorgabewert erhalten:\r%2\rAlle "
                                     "anderen Angaben und das Modell selbst sind geladen.\rBeim "
                                     "nächsten Speichern bleibt die bisherige Datei als „%3“ "
                                     "erhalten."),
                   {datei, felder, alt});
}

void ZusatzAufbewahren(const std::string& modellPfad) {
  const std::string pfad = ZusatzPfad(modellPfad);
  if (!Vorhanden(pfad)) return;
  const std::string alt = ZusatzAltPfad(pfad);
  if (Umbenennen(pfad, alt) != 0) Dateifehler(errno, alt);
}

void ZusatzSchreiben(const ModellZusatz& zusatz, const std::string& modellPfad) {
  const QByteArray bytes = ZusatzBytes(zusatz);
  DateiErsetzen(ZusatzPfad(modellPfad),
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace tarolin
