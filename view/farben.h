// The colours of the two views. Each marks one kind of thing, so that a rendered image can be
// read back by colour (the view tests do exactly that).
#pragma once

#include <QColor>

namespace tarolin::farben {

inline constexpr QRgb kHintergrund = qRgb(255, 255, 255);
inline constexpr QRgb kFluegel = qRgb(150, 190, 235);  // wing fill
inline constexpr QRgb kFluegelRand = qRgb(30, 70, 140);
inline constexpr QRgb kLeitwerk = qRgb(160, 215, 160);  // tail fill
inline constexpr QRgb kLeitwerkRand = qRgb(30, 110, 40);
inline constexpr QRgb kNeutralpunkt = qRgb(210, 0, 0);   // neutral point marks and dots
inline constexpr QRgb kSchwerpunkt = qRgb(255, 140, 0);  // CG range, drawn translucent
inline constexpr int kSchwerpunktAlpha = 110;
inline constexpr QRgb kSchwerpunktText = qRgb(180, 90, 0);
inline constexpr QRgb kMittlereTiefe = qRgb(40, 40, 40);
inline constexpr QRgb kAchse = qRgb(120, 120, 120);
inline constexpr QRgb kFuehrung = qRgb(160, 160, 160);  // leader lines from labels
inline constexpr QRgb kHinweis = qRgb(255, 236, 150);   // background of a notice banner
inline constexpr QRgb kKontur = qRgb(30, 70, 140);      // airfoil contour
inline constexpr QRgb kWoelbung = qRgb(0, 150, 60);     // camber line and stations
// The weighing: the measured centre of gravity and the ballast, marks and labels.
inline constexpr QRgb kGewogen = qRgb(220, 0, 150);  // magenta, apart from the lattice's violet
inline constexpr QRgb kBallast = qRgb(0, 120, 130);

// The vortex lattice's neutral point, label and CG outline.
inline constexpr QRgb kWirbelgitter = qRgb(130, 0, 170);

// The neutral-point band's strip under the top view: the band, and the recommended CG range on
// it (apart from the top view's translucent orange, which the view tests read back).
inline constexpr QRgb kBandStreifen = qRgb(222, 222, 222);
inline constexpr QRgb kBandBereich = qRgb(250, 215, 60);

// The flying-wing design's CG ("Nurflügel auslegen"): mark and label.
inline constexpr QRgb kAuslegung = qRgb(110, 70, 0);

}  // namespace tarolin::farben
