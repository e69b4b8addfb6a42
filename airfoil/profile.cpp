#include "airfoil/profile.h"

#include <QString>
#include <stdexcept>

#include "core/zahlen.h"
#include "files/windows1252.h"
#include "files/zeilen_leser.h"

namespace tarolin {

std::string AnzeigeText(std::string_view roh) {
  constexpr qsizetype kHoechstens = 100;
  QString text = QString::fromStdString(
      AusWindows1252(QByteArrayView(roh.data(), static_cast<qsizetype>(roh.size()))));
  text.replace(QChar(0), QChar(0xFFFD));
  if (text.size() > kHoechstens) text = text.left(kHoechstens) + QChar(0x2026);
  return text.toStdString();
}

TextLeser::TextLeser(std::string_view bytes) {
  ZeilenLeser leser;
  leser.Weiter(bytes, [this](std::string_view zeile) { zeilen_.push_back(zeile); });
  // Fed as one block, only a last line without a line end is copied by the reader.
  leser.Abschluss([this](std::string_view zeile) { letzte_.assign(zeile); });
  if (!letzte_.empty()) zeilen_.push_back(letzte_);
}

std::string AnzeigeName(std::string_view dateiName) {
  const std::u32string zeichen =
      QString::fromUtf8(dateiName.data(), static_cast<qsizetype>(dateiName.size()))
          .toStdU32String();
  const std::size_t n = zeichen.size();
  const std::u32string neu =
      zeichen.substr(0, n > 4 ? n - 4 : 0) + U'.' + zeichen.substr(n > 3 ? n - 3 : 0);
  return QString::fromStdU32String(neu).toStdString();
}

bool ProfilFehlerhaft(const ProfilDaten& daten) {
  return daten.LetzterPunkt < 1 || daten.LetzterPunkt == daten.NasenIndex;
}

Kontur::Kontur(const ProfilDaten& daten)
    : x_(daten.ProfilX),
      y_(daten.ProfilY),
      nase_(daten.NasenIndex),
      ZeigerUnten(daten.LetzterPunkt - 1) {
  if (daten.LetzterPunkt < 1 ||
      daten.ProfilX.size() != static_cast<std::size_t>(daten.LetzterPunkt) + 1 ||
      daten.ProfilY.size() != daten.ProfilX.size() || nase_ < 0 || nase_ > daten.LetzterPunkt) {
    throw std::invalid_argument("Kontur: keine Punkte für eine Kontur");
  }
}

float Kontur::KonturOben(float x) {
  int c = ZeigerOben;
  // Forward along the upper side until the station lies in the segment c..c+1, never past the
  // leading-edge point.
  if (x < x_[c + 1] && c + 1 < nase_) {
    do {
      ++c;
    } while (!(x_[c + 1] < x || c + 1 == nase_));
  }
  ZeigerOben = c;
  const Real xc = x_[c], yc = y_[c], xd = x_[c + 1], yd = y_[c + 1];
  if (xd != 0 && yd >= 0) return Speichern(yc + Div(yd - yc, xd - xc) * (x - xc));
  // The segment's front point is the nose or below the chord: straight line from the nose.
  return Speichern(Div(yc * x, xc));
}

float Kontur::KonturUnten(float x) {
  int c = ZeigerUnten;
  // Backward along the lower side, never in front of the leading-edge point.
  if (x < x_[c] && c > nase_) {
    do {
      --c;
    } while (!(x_[c] < x || c == nase_));
  }
  ZeigerUnten = c;
  const Real xc = x_[c], yc = y_[c], xd = x_[c + 1], yd = y_[c + 1];
  if (xc != 0 && yc <= 0) return Speichern(yc + Div(yd - yc, xd - xc) * (x - xc));
  // The segment's front point is the nose or above the chord: straight line from the nose.
  return Speichern(Div(yd * x, xd));
}

namespace {

// The weighted sum of the mean camber (fraction of the chord) over rows von..bis, with fresh
// cursors. Each product and partial sum is stored as a 32-bit float.
float GewichteteWoelbung(ProfilDaten& daten, int von, int bis) {
  Kontur kontur(daten);
  float summe = 0;
  for (int zeile = von; zeile <= bis; ++zeile) {
    const float x = static_cast<float>(Stuetzstellen[zeile].x);
    const float w = static_cast<float>(Stuetzstellen[zeile].gewicht);
    const float oben = kontur.KonturOben(x);
    const float unten = kontur.KonturUnten(x);
    const float woelbung = Speichern((static_cast<Real>(unten) + oben) / 200);
    summe = Speichern(static_cast<Real>(woelbung) * w + summe);
    daten.stuetzwerte.push_back(
        {zeile, x, oben, unten, static_cast<float>((static_cast<Real>(unten) + oben) / 2)});
  }
  return summe;
}

}  // namespace

float Momentenbeiwert(ProfilDaten& daten) {
  const float cm0 = Speichern(static_cast<Real>(GewichteteWoelbung(daten, 6, 15)) * 2);
  daten.cm0 = cm0;
  return cm0;
}

float Nullauftriebswinkel(ProfilDaten& daten) {
  const float a0 = Speichern(114.6L * GewichteteWoelbung(daten, 0, 5));
  daten.a0 = a0;
  return a0;
}

}  // namespace tarolin
