#include "modelfile/modell_zusatz_datei.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <type_traits>
#include <vector>

#include "aero/nurfluegel_eingabe.h"
#include "core/zahlen.h"
#include "files/datei_ersetzen.h"
#include "files/offene_datei.h"
#include "files/pfad.h"

namespace tarolin {

namespace {

constexpr std::string_view kDamEndung = ".dam";
constexpr std::string_view kZusatzEndung = ".tarolin.json";
constexpr const char* kFormatSchluessel = "format";

// The values a number field accepts from a file (a typed value is checked where it is typed).
struct Grenzen {
  double kleinste;
  double groesste;
};

// The fewest digits that give the same value back; without an exponent where that stays short
// (100000, not 1e+05).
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

std::string Genannt(std::string_view name) {
  return "„" + std::string(name) + "“";
}

// How a member of type T goes into the file and comes back: Json() gives its JSON text,
// Lesen() takes a JSON value and returns a problem (empty when taken). A float is written as a
// float (0.1f as "0.1", not 0.10000000149011612).
template <typename T>
struct Wandler;

template <typename T>
requires std::is_floating_point_v<T>
struct Wandler<T> {
  static std::string Json(T wert) { return Zahltext(wert); }
  static std::string Lesen(const QJsonValue& v, T& ziel, std::string_view name, Grenzen g) {
    if (!v.isDouble()) return Genannt(name) + " ist keine Zahl";
    const double wert = v.toDouble();
    if (!std::isfinite(wert) || wert < g.kleinste || wert > g.groesste)
      return Genannt(name) + " liegt nicht zwischen " + Zahltext(g.kleinste) + " und " +
             Zahltext(g.groesste);
    ziel = static_cast<T>(wert);
    return {};
  }
};

template <>
struct Wandler<bool> {
  static std::string Json(bool wert) { return wert ? "true" : "false"; }
  static std::string Lesen(const QJsonValue& v, bool& ziel, std::string_view name, Grenzen) {
    if (!v.isBool()) return Genannt(name) + " ist nicht true oder false";
    ziel = v.toBool();
    return {};
  }
};

template <typename T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Wandler<T> {
  static std::string Json(T wert) { return std::to_string(wert); }
  static std::string Lesen(const QJsonValue& v, T& ziel, std::string_view name, Grenzen g) {
    if (!v.isDouble() || std::trunc(v.toDouble()) != v.toDouble())
      return Genannt(name) + " ist keine ganze Zahl";
    const double wert = v.toDouble();
    if (wert < g.kleinste || wert > g.groesste)
      return Genannt(name) + " liegt nicht zwischen " + Zahltext(g.kleinste) + " und " +
             Zahltext(g.groesste);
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
  static std::string Lesen(const QJsonValue& v, std::string& ziel, std::string_view name, Grenzen) {
    if (!v.isString()) return Genannt(name) + " ist kein Text";
    ziel = v.toString().toStdString();
    return {};
  }
};

// A list per station or per trapezoid: a fixed number of values, or as many as there are.
template <typename E, std::size_t N>
struct Wandler<std::array<E, N>> {
  static std::string Json(const std::array<E, N>& werte) {
    std::string text = "[";
    for (std::size_t i = 0; i < N; ++i) text += (i ? ", " : "") + Wandler<E>::Json(werte[i]);
    return text + "]";
  }
  static std::string Lesen(const QJsonValue& v, std::array<E, N>& ziel, std::string_view name,
                           Grenzen g) {
    if (!v.isArray() || static_cast<std::size_t>(v.toArray().size()) != N)
      return Genannt(name) + " ist keine Liste von " + std::to_string(N) + " Werten";
    std::array<E, N> werte = ziel;
    for (std::size_t i = 0; i < N; ++i) {
      const std::string element = std::string(name) + "[" + std::to_string(i) + "]";
      if (auto p = Wandler<E>::Lesen(v.toArray()[static_cast<qsizetype>(i)], werte[i], element, g);
          !p.empty())
        return p;
    }
    ziel = werte;
    return {};
  }
};

template <typename E>
struct Wandler<std::vector<E>> {
  static std::string Json(const std::vector<E>& werte) {
    std::string text = "[";
    for (std::size_t i = 0; i < werte.size(); ++i)
      text += (i ? ", " : "") + Wandler<E>::Json(werte[i]);
    return text + "]";
  }
  static std::string Lesen(const QJsonValue& v, std::vector<E>& ziel, std::string_view name,
                           Grenzen g) {
    if (!v.isArray()) return Genannt(name) + " ist keine Liste";
    const QJsonArray liste = v.toArray();
    std::vector<E> werte(static_cast<std::size_t>(liste.size()));
    for (std::size_t i = 0; i < werte.size(); ++i) {
      const std::string element = std::string(name) + "[" + std::to_string(i) + "]";
      if (auto p = Wandler<E>::Lesen(liste[static_cast<qsizetype>(i)], werte[i], element, g);
          !p.empty())
        return p;
    }
    ziel = std::move(werte);
    return {};
  }
};

// One member of ModellZusatz in the file: its name there (the member's own) and how it is
// written and read.
struct Feld {
  std::string_view name;
  std::function<std::string(const ModellZusatz&)> json;
  std::function<std::string(const QJsonValue&, ModellZusatz&)> lesen;
};

template <typename T>
Feld Eintrag(std::string_view name, T ModellZusatz::*glied, Grenzen g = {0, 0}) {
  return {name, [glied](const ModellZusatz& z) { return Wandler<T>::Json(z.*glied); },
          [name, glied, g](const QJsonValue& v, ModellZusatz& z) {
            return Wandler<T>::Lesen(v, z.*glied, name, g);
          }};
}

// Every member of ModellZusatz, in the order of the file. A new input is one line here.
const std::vector<Feld>& Felder() {
  static const std::vector<Feld> felder = {
      Eintrag("leitwerksHoehe", &ModellZusatz::leitwerksHoehe, {-100000, 100000}),         // mm
      Eintrag("vWinkelLeitwerk", &ModellZusatz::vWinkelLeitwerk, {0, kGroessterVWinkel}),  // deg
      Eintrag("vForm", &ModellZusatz::vForm, {-kGroessteVForm, kGroessteVForm}),  // per trapezoid
      // The flying-wing design, within the limits its window accepts.
      Eintrag("cm0Aussen", &ModellZusatz::cm0Aussen,
              {-kGroessterMomentenbeiwert, kGroessterMomentenbeiwert}),
      Eintrag("a0Aussen", &ModellZusatz::a0Aussen,
              {-kGroessterNullauftriebswinkel, kGroessterNullauftriebswinkel}),  // degrees
      Eintrag("profilAussen", &ModellZusatz::profilAussen),
      Eintrag("auftriebsbeiwert", &ModellZusatz::auftriebsbeiwert, {0, kGroessterAuftriebsbeiwert}),
      Eintrag("stabilitaetsmass", &ModellZusatz::stabilitaetsmass,
              {0, kGroesstesStabilitaetsmass}),  // % of the mean chord
      Eintrag("schraenkung", &ModellZusatz::schraenkung,
              {-kGroessteSchraenkung, kGroessteSchraenkung}),  // degrees, per station
  };
  return felder;
}

std::string Schluessel(std::string_view name) {
  return "\"" + std::string(name) + "\"";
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

QByteArray ZusatzBytes(const ModellZusatz& zusatz) {
  std::string text =
      "{\n    " + Schluessel(kFormatSchluessel) + ": " + std::to_string(kZusatzFormat);
  for (const Feld& f : Felder()) text += ",\n    " + Schluessel(f.name) + ": " + f.json(zusatz);
  text += "\n}\n";
  return QByteArray::fromStdString(text);
}

ZusatzGelesen ZusatzLesen(std::string_view bytes) {
  const auto problem = [](std::string text) { return ZusatzGelesen{ModellZusatz{}, text}; };
  QJsonParseError fehler{};
  const QJsonDocument doc = QJsonDocument::fromJson(
      QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), &fehler);
  if (fehler.error != QJsonParseError::NoError)
    return problem("sie ist keine gültige JSON-Datei (Fehler an Stelle " +
                   std::to_string(fehler.offset) + ")");
  if (!doc.isObject()) return problem("sie enthält kein JSON-Objekt");
  const QJsonObject objekt = doc.object();
  const QJsonValue format = objekt.value(QLatin1String(kFormatSchluessel));
  if (format.isUndefined()) return problem("die Formatnummer fehlt");
  if (!format.isDouble()) return problem("die Formatnummer ist keine Zahl");
  if (format.toDouble() != kZusatzFormat)
    return problem("das Format " + Zahltext(format.toDouble()) +
                   " ist unbekannt (gelesen wird Format " + std::to_string(kZusatzFormat) + ")");
  ZusatzGelesen gelesen;
  for (const Feld& f : Felder()) {
    const QJsonValue wert =
        objekt.value(QString::fromUtf8(f.name.data(), static_cast<qsizetype>(f.name.size())));
    if (wert.isUndefined()) continue;  // written before the field existed: its default
    if (std::string p = f.lesen(wert, gelesen.zusatz); !p.empty()) return problem(p);
  }
  return gelesen;
}

ZusatzGelesen ZusatzDateiLesen(const std::string& modellPfad) {
  const std::string pfad = ZusatzPfad(modellPfad);
  std::error_code fehlerCode;
  if (std::filesystem::symlink_status(pfad, fehlerCode).type() ==
      std::filesystem::file_type::not_found)
    return {};  // a model without extras, or saved before they existed
  try {
    OffeneDatei datei(pfad);
    return ZusatzLesen(datei.AllesLesen(kZusatzGroesste, "sie ist größer als 1 MB"));
  } catch (const Fehler& f) {
    return {ModellZusatz{}, f.what()};
  }
}

std::string ZusatzMeldung(const std::string& zusatzPfad, const std::string& problem) {
  return "Die Zusatzdatei " + Genannt(OhneOrdner(zusatzPfad)) +
         " kann nicht verwendet werden: " + problem +
         ".\rFür die Zusatzangaben gelten die Vorgabewerte; das Modell selbst ist geladen.";
}

void ZusatzSchreiben(const ModellZusatz& zusatz, const std::string& modellPfad) {
  const QByteArray bytes = ZusatzBytes(zusatz);
  DateiErsetzen(ZusatzPfad(modellPfad),
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace tarolin
