// A printed sheet as data: what one page shows, in units of 0.1 mm from the top-left corner of
// the printable area (y grows downwards), without any toolkit. The painting of a page is
// sheets/blatt_druck.h; the planform is the one thing the page only places, since the view
// draws it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarolin {

// Colours as 0xAARRGGBB. Each mark of the template has a colour of its own, so that a rendered
// page can be read back by colour.
namespace blattfarben {
inline constexpr std::uint32_t kSchwarz = 0xFF000000;
inline constexpr std::uint32_t kGrau = 0xFF606060;
inline constexpr std::uint32_t kHellgrau = 0xFF9A9A9A;
inline constexpr std::uint32_t kKontur = 0xFF1E468C;        // the airfoil contour
inline constexpr std::uint32_t kNeutralpunkt = 0xFFD20000;  // the methods' neutral point
inline constexpr std::uint32_t kWirbelgitter = 0xFF8200AA;  // the lattice's neutral point
inline constexpr std::uint32_t kBereich = 0x66FF8C00;       // the CG band, translucent
inline constexpr std::uint32_t kBereichRand = 0xFFD26E00;   // its edges and label
inline constexpr std::uint32_t kPassmarke = 0xFF005AC8;     // the marks where pieces overlap
}  // namespace blattfarben

// The sheets' language: a German text of the program (core/texte.h: a source text or a filled
// template) in the user's language. The pages are composed in it, so that a text is measured
// and broken into lines as it is printed, and the user's data (the model's and the airfoil's
// names) is inserted after the translation, as typed. Empty: German.
using Uebersetzer = std::function<std::string(std::string_view)>;

inline std::string InSprache(const Uebersetzer& sprache, std::string_view deutsch) {
  return sprache ? sprache(deutsch) : std::string(deutsch);
}

enum class Ausrichtung { Links, Mitte, Rechts };

// A text in the box (x, y, breite, hoehe): `hoehe` is the cell height (ascent plus descent), the
// text is aligned within `breite` and drawn whole in a smaller font when it is wider.
// A breite of 0 means no limit (left-aligned only).
struct BlattText {
  double x = 0;
  double y = 0;
  double breite = 0;
  double hoehe = 40;
  std::string text;  // UTF-8
  bool fett = false;
  Ausrichtung ausrichtung = Ausrichtung::Links;
  std::uint32_t farbe = blattfarben::kSchwarz;
};

struct BlattLinie {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  double staerke = 2;  // 0.1 mm
  std::uint32_t farbe = blattfarben::kSchwarz;
  bool gestrichelt = false;
};

// A filled rectangle without an edge.
struct BlattFlaeche {
  double x = 0, y = 0, breite = 0, hoehe = 0;
  std::uint32_t farbe = blattfarben::kBereich;
};

struct BlattPunkt {
  double x = 0, y = 0;
};

// An open polyline.
struct BlattKontur {
  std::vector<BlattPunkt> punkte;
  double staerke = 3;
  std::uint32_t farbe = blattfarben::kKontur;
};

// Where the view's top view of the run goes: the painter fits the drawing into the box at a
// round scale and writes that scale into `massstab` (its text is left empty here).
struct GrundrissFeld {
  double x = 0, y = 0, breite = 0, hoehe = 0;
  BlattText massstab;
};

// One page. Painted in this order: areas, the planform, contours, lines, texts.
struct BlattSeite {
  bool quer = false;  // landscape
  std::vector<BlattFlaeche> flaechen;
  std::optional<GrundrissFeld> grundriss;
  std::vector<BlattKontur> konturen;
  std::vector<BlattLinie> linien;
  std::vector<BlattText> texte;
};

// The printable area of a page in the sheet's orientation, 0.1 mm.
struct Seitenmass {
  double breite = 0;
  double hoehe = 0;
};

}  // namespace tarolin
