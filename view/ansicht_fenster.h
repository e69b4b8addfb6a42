// The window "Grundriss und Profil": a tool window beside the main window with the top view of
// the published run (and the vortex lattice's panel under it) and the airfoil of the last
// profile file.
//
// It reads everything from the LaufStand it was made with (the run, the lattice, the weighing's
// marks, the last airfoil file) and follows its Geaendert. Wiring from the main window (it owns
// one AnsichtFenster, created with the window's Dialogs, the run and the main window as parent):
//   menu "Ansicht" / "Grundriss und Profil":  fenster.Zeigen();
#pragma once

#include <QImage>
#include <optional>

#include "airfoil/profile.h"
#include "core/dialogs.h"
#include "core/waegung.h"
#include "widgets/werkzeug_fenster.h"

class QTabWidget;
class QPushButton;

namespace tarolin {

class LaufStand;
class WirbelgitterTafel;

class AnsichtFenster : public WerkzeugFenster {
 public:
  enum class Seite { Grundriss, Profil };

  AnsichtFenster(Dialogs& dialoge, LaufStand& lauf, QWidget* parent = nullptr);

  void ZeigeSeite(Seite seite);
  Seite AktuelleSeite() const;

  // "Bild speichern …": asks for a file through the dialogs and writes the view now shown.
  void BildSpeichern();

  // The view now shown, as it is on screen, at `dichte` pixels per screen pixel.
  QImage Bild(qreal dichte = 1) const;

 private:
  QSizeF Bildgroesse() const;
  void Zeichnen(QPainter& p, const QRectF& rahmen) const;
  // The drawings' least width that shows every label uncut, for what they now show.
  void MindestBreiteSetzen();
  // The band strip's figures as the top view's accessible description.
  void BandBeschreiben();

  Dialogs& dialoge_;
  const LaufStand& lauf_;
  QTabWidget* seiten_;
  QWidget* grundrissSeite_;
  QWidget* profilSeite_;
  QPushButton* speichern_;
  // The vortex lattice's panel under the top view. The drawing leaves its height free on
  // screen; exported images leave the panel out.
  WirbelgitterTafel* wirbelgitter_;
};

}  // namespace tarolin
