/*
 * Moves the window's 29 input texts to and from model-file lines. kModellZeilenfolge ties each
 * line index to an edit field or a grid cell, and both form copies walk it in that order. For
 * writing, the texts are joined with CR LF and converted to Windows-1252 in one go. For reading,
 * ModellLeser takes the lines ZeilenLeser completes into a 29-slot pass and converts that pass
 * back to UTF-8 at the end. KnickZeilenNachLaden then fits the kink rows to the loaded counts.
 */
#include "modelfile/modell_datei.h"

#include <algorithm>
#include <cstdio>

#include "core/steuerelemente.h"
#include "core/texte.h"
#include "core/zahlen.h"
#include "files/windows1252.h"

namespace tarolin {

namespace {

constexpr std::string_view kFluegel = kFluegelGitter;
constexpr std::string_view kLeitwerk = kLeitwerkGitter;
// Marks a line as an edit field's text rather than a grid cell; the row is then unused.
constexpr int kText = -1;

constexpr char kCR = '\r';
constexpr char kLF = '\n';
// Character 26 ends a model file on reading, so no stored text may contain it.
constexpr char kDateiende = 26;

// Names a character for messages with its code as "U+" and at least four hex digits. A control
// character below 0x20 has no visible form and is named by its decimal number instead, so 9 gives
// "9" and "U+0009".
std::string Zeichenname(char32_t c) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  if (c < 0x20)
    return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Das Steuerzeichen %1 (%2)"),
                     {std::to_string(c), code});
  const QString zeichen = QString::fromUcs4(&c, 1);
  return Einsetzen(QT_TRANSLATE_NOOP("Tarolin", "Das Zeichen „%1“ (%2)"),
                   {zeichen.toStdString(), code});
}

[[noreturn]] void NichtSpeicherbar(char32_t c, std::string_view feld) {
  throw Fehler(Einsetzen(
      QT_TRANSLATE_NOOP("Tarolin",
                        "%1 im Feld „%2“ kann nicht in einer Modelldatei gespeichert werden"),
      {Zeichenname(c), feld}));
}

void ZeileLeeren(Form& form, std::string_view grid, int row) {
  for (int col = 1; col <= 3; ++col) form.SetZelle(grid, col, row, "");
  form.SetZeileSichtbar(grid, row, false);
}

}  // namespace

const std::array<ModellZeile, kModellZeilen> kModellZeilenfolge{{
    {kModellname, kText, 0, QT_TRANSLATE_NOOP("Tarolin", "Modellname")},
    {kAnzahlFluegel, kText, 0, QT_TRANSLATE_NOOP("Tarolin", "Anzahl der Trapeze Flügel")},
    {kFluegel, 1, 2, QT_TRANSLATE_NOOP("Tarolin", "Flügel Spannweite Endrippe")},
    {kFluegel, 1, 3, QT_TRANSLATE_NOOP("Tarolin", "Flügel Spannweite Knick1")},
    {kFluegel, 1, 4, QT_TRANSLATE_NOOP("Tarolin", "Flügel Spannweite Knick2")},
    {kFluegel, 1, 5, QT_TRANSLATE_NOOP("Tarolin", "Flügel Spannweite Knick3")},
    {kFluegel, 2, 1, QT_TRANSLATE_NOOP("Tarolin", "Flügel Profiltiefe Wurzel")},
    {kFluegel, 2, 2, QT_TRANSLATE_NOOP("Tarolin", "Flügel Profiltiefe Endrippe")},
    {kFluegel, 2, 3, QT_TRANSLATE_NOOP("Tarolin", "Flügel Profiltiefe Knick1")},
    {kFluegel, 2, 4, QT_TRANSLATE_NOOP("Tarolin", "Flügel Profiltiefe Knick2")},
    {kFluegel, 2, 5, QT_TRANSLATE_NOOP("Tarolin", "Flügel Profiltiefe Knick3")},
    {kFluegel, 3, 1, QT_TRANSLATE_NOOP("Tarolin", "Flügel Pfeilung Wurzel")},
    {kFluegel, 3, 2, QT_TRANSLATE_NOOP("Tarolin", "Flügel Pfeilung Endrippe")},
    {kFluegel, 3, 3, QT_TRANSLATE_NOOP("Tarolin", "Flügel Pfeilung Knick1")},
    {kFluegel, 3, 4, QT_TRANSLATE_NOOP("Tarolin", "Flügel Pfeilung Knick2")},
    {kFluegel, 3, 5, QT_TRANSLATE_NOOP("Tarolin", "Flügel Pfeilung Knick3")},
    {kAnzahlLeitwerk, kText, 0, QT_TRANSLATE_NOOP("Tarolin", "Anzahl der Trapeze Höhenleitwerk")},
    {kLeitwerk, 1, 2, QT_TRANSLATE_NOOP("Tarolin", "Höhenleitwerk Spannweite Endrippe")},
    {kLeitwerk, 1, 3, QT_TRANSLATE_NOOP("Tarolin", "Höhenleitwerk Spannweite Knick1")},
    {kLeitwerk, 2, 1, QT_TRANSLATE_NOOP("Tarolin", "Höhenleitwerk Profiltiefe Wurzel")},
    {kLeitwerk, 2, 2, QT_TRANSLATE_NOOP("Tarolin", "Höhenleitwerk Profiltiefe Endrippe")},
    {kLeitwerk, 2, 3, QT_TRANSLATE_NOOP("Tarolin", "Höhenleitwerk Profiltiefe Knick1")},
    {kLeitwerk, 3, 1, QT_TRANSLATE_NOOP("Tarolin", "Höhenleitwerk Pfeilung Wurzel")},
    {kLeitwerk, 3, 2, QT_TRANSLATE_NOOP("Tarolin", "Höhenleitwerk Pfeilung Endrippe")},
    {kLeitwerk, 3, 3, QT_TRANSLATE_NOOP("Tarolin", "Höhenleitwerk Pfeilung Knick1")},
    {kAbstand, kText, 0, QT_TRANSLATE_NOOP("Tarolin", "Abstand")},
    {kProfilname, kText, 0, QT_TRANSLATE_NOOP("Tarolin", "Profilname")},
    {kMomentenbeiwert, kText, 0, QT_TRANSLATE_NOOP("Tarolin", "cm0")},
    {kNullauftriebswinkel, kText, 0, QT_TRANSLATE_NOOP("Tarolin", "a0")},
}};

ModellTexte TexteAusFormular(const Form& form) {
  ModellTexte texte;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const ModellZeile& z = kModellZeilenfolge[i];
    texte[i] = z.spalte == kText ? form.Text(z.control) : form.Zelle(z.control, z.spalte, z.zeile);
  }
  return texte;
}

void TexteInsFormular(Form& form, const ModellTexte& texte) {
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const ModellZeile& z = kModellZeilenfolge[i];
    if (z.spalte == kText)
      form.SetText(z.control, texte[i]);
    else
      form.SetZelle(z.control, z.spalte, z.zeile, texte[i]);
  }
}

QByteArray ModellBytes(const ModellTexte& texte) {
  std::string zeilen;
  for (const auto& t : texte) zeilen.append(t).append("\r\n");
  // One conversion for the whole file; the line structure must come out exactly as joined.
  if (auto datei = NachWindows1252(zeilen)) {
    // Exactly 29 CRs and 29 LFs prove that no text brought its own line break through the
    // conversion.
    if (datei->count('\r') == kModellZeilen && datei->count('\n') == kModellZeilen &&
        !datei->contains(kDateiende))
      return *datei;
  }
  // When the whole fails, each text is converted alone so that the Fehler names the first field
  // and character at fault; `fehlend` receives the character the conversion could not map.
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const std::string_view feld = kModellZeilenfolge[i].bezeichnung;
    char32_t fehlend = 0;
    const auto zeile = NachWindows1252(texte[i], &fehlend);
    if (!zeile) NichtSpeicherbar(fehlend, feld);
    for (char c : *zeile)
      if (c == kCR || c == kLF || c == kDateiende)
        NichtSpeicherbar(static_cast<unsigned char>(c), feld);
  }
  throw Fehler(QT_TRANSLATE_NOOP(
      "Tarolin", "Modelldatei: unerwarteter Fehler bei der Umwandlung"));  // not reached
}

void ModellLeser::ZeileFertig(std::string_view zeile) {
  // The 30th line (zeilen_ 29) lands in slot 0 again, so that it starts the next pass.
  const auto platz = static_cast<std::size_t>(zeilen_ % kModellZeilen);
  // A new pass starts with every target empty: its lines beyond the end of the file stay so.
  if (platz == 0)
    for (auto& z : durchgang_) z.clear();
  durchgang_[platz].assign(zeile);
  ++zeilen_;
}

bool ModellLeser::Weiter(std::string_view bytes) {
  return leser_.Weiter(bytes, [this](std::string_view zeile) { ZeileFertig(zeile); });
}

std::optional<ModellTexte> ModellLeser::Abschluss() {
  // A last line without a terminator is completed here through the same path before the count is
  // checked.
  leser_.Abschluss([this](std::string_view zeile) { ZeileFertig(zeile); });
  // Zero lines means not even an empty line was read, so an empty file gives nothing rather than
  // 29 empty texts.
  if (zeilen_ == 0) return std::nullopt;
  // One conversion for all lines, joined by CR, which no line can hold.
  std::string zeilen;
  for (const auto& z : durchgang_) zeilen.append(z).push_back(kCR);
  const std::string utf8 = AusWindows1252(zeilen);
  ModellTexte texte;
  std::size_t anfang = 0;
  // Each slot was followed by exactly one CR, and CR is the same byte in Windows-1252 and UTF-8,
  // so each of the 29 searches finds its end.
  for (auto& t : texte) {
    const std::size_t ende = utf8.find(kCR, anfang);
    t = utf8.substr(anfang, ende - anfang);
    anfang = ende + 1;
  }
  return texte;
}

std::optional<ModellTexte> ModellLesen(std::string_view bytes) {
  ModellLeser leser;
  leser.Weiter(bytes);
  return leser.Abschluss();
}

void KnickZeilenNachLaden(Form& form) {
  // Counts beyond the rows' range are clamped before any arithmetic on them.
  const int n = std::clamp(ParseCount(form.Text(kAnzahlFluegel)), 1, 4);
  for (int row = 3; row <= 5; ++row) form.SetZeileSichtbar(kFluegel, row, true);
  // With n trapezoids, rows 1 to n+1 are in use: n=2 keeps kink row 3 and empties rows 4 and 5,
  // while n=1 empties rows 3 to 5.
  for (int row = n + 2; row <= 5; ++row) ZeileLeeren(form, kFluegel, row);

  const int m = ParseCount(form.Text(kAnzahlLeitwerk));
  form.SetZeileSichtbar(kLeitwerk, 3, true);
  // The tail grid has one kink row: a count of 1 or below empties it, and any larger count keeps
  // it.
  if (m <= 1) ZeileLeeren(form, kLeitwerk, 3);
}

}  // namespace tarolin
