// The window "Grundriss und Profil": a non-modal window of its own beside the main window, with
// the top view of the last calculation run and the airfoil of the last profile file.
//
// Wiring from the main window (it owns one AnsichtFenster, created with the window's Dialogs
// and the main window as parent):
//   menu "Ansicht" / "Grundriss und Profil":       fenster.Zeigen();
//   after every run of "Rechnen" (also a failed one): fenster.ZeigeGrundriss(zustand.grundriss);
//   after "Profildatei" has read a file:            fenster.ZeigeProfil(daten);
//   when the weighing window's result changes:      fenster.ZeigeAuswiegung(ergebnis);
// The setters only store and repaint; they never show the window. ZeigeGrundriss also
// computes the vortex lattice for the new planform (a few milliseconds, once per run).
#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "airfoil/profile.h"
#include "core/dialogs.h"
#include "core/grundriss.h"
#include "core/waegung.h"

class QTabWidget;
class QPushButton;

namespace tarolin {

class WirbelgitterTafel;

class AnsichtFenster : public QWidget {
 public:
  enum class Seite { Grundriss, Profil };

  explicit AnsichtFenster(Dialogs& dialoge, QWidget* parent = nullptr);

  void ZeigeGrundriss(const GrundrissStand& stand);
  void ZeigeProfil(const ProfilDaten& profil);
  // The measured CG and the ballast of the weighing window, marked in the top view.
  void ZeigeAuswiegung(const AuswiegeErgebnis& ergebnis);

  // Shows the window, or brings it to the front when it is open already. The first time it
  // opens beside the main window; later where it was last. Escape closes it.
  void Zeigen();
  void ZeigeSeite(Seite seite);
  Seite AktuelleSeite() const;

  // "Bild speichern …": asks for a file through the dialogs and writes the view now shown.
  void BildSpeichern();

  // The view now shown, as it is on screen, at `dichte` pixels per screen pixel.
  QImage Bild(qreal dichte = 1) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void NebenDasHauptfenster();
  QSizeF Bildgroesse() const;
  void Zeichnen(QPainter& p, const QRectF& rahmen) const;

  Dialogs& dialoge_;
  GrundrissStand grundriss_;
  std::optional<ProfilDaten> profil_;
  QTabWidget* seiten_;
  QWidget* grundrissSeite_;
  QWidget* profilSeite_;
  QPushButton* speichern_;
  bool platziert_ = false;
  AuswiegeErgebnis auswiegung_;
  // The vortex lattice's panel under the top view; it computes the lattice for each new planform
  // and tail height. The drawing leaves its height free on screen; exported images leave the
  // panel out.
  WirbelgitterTafel* wirbelgitter_;
};

}  // namespace tarolin
