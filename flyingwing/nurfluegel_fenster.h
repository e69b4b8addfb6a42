// The window "Nurflügel auslegen": for the flying wing of the last run, the twist it needs to
// fly trimmed at a lift coefficient with a static margin (from the vortex lattice and from
// Panknin's formula), and the trim table of the twist as built.
//
// It reads the published run (planform, root airfoil, the design computed there) and writes its
// inputs into the model extras, which the published run recomputes the design from; so the
// planform view and the weighing window read the same figures. Wiring from the main window:
//   menu "Ansicht" / "Nurflügel auslegen":    fenster.Zeigen();
//   the weighing window's flying-wing offer:  fenster.Zeigen() (the CG is in the published run).
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "core/steuerelemente.h"
#include "core/texte.h"
#include "widgets/werkzeug_fenster.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace tarolin {

class Dialogs;
class ErgebnisFeld;
class FormBauer;
class LaufStand;
class ZahlenFeld;
struct Grundriss;
struct NurfluegelEingabe;
struct NurfluegelErgebnis;
struct NurfluegelStand;

// The window's one sentence on its model.
inline constexpr const char* kNurfluegelModell = QT_TRANSLATE_NOOP(
    "Tarolin",
    "Rechenmodell: das Wirbelgitter des Flügels, wie es für den Neutralpunkt gerechnet wird; "
    "jeder Streifen sieht den Anstellwinkel plus seine Schränkung minus seinen "
    "Nullauftriebswinkel und trägt sein Profilmoment cm0 × Tiefe² × Breite bei, a0 und cm0 "
    "laufen über die halbe Spannweite linear von innen nach außen, die Schränkung in jedem Trapez "
    "linear; das Moment um den Neutralpunkt ist dann fest, und der Flügel trimmt, wo es gleich "
    "Auftriebsbeiwert mal Stabilitätsmaß ist.");

class NurfluegelFenster : public WerkzeugFenster {
  Q_OBJECT

 public:
  NurfluegelFenster(LaufStand& lauf, Dialogs& dialoge, QWidget* parent = nullptr);

  // A CG found in the weighing window (mm behind the root's leading edge), put into the published
  // run: the window shows the static margin there (against the recommended neutral point) and
  // the lift coefficient at which the wing as built trims.
  void GewogenerSchwerpunkt(double schwerpunkt);

 private:
  // The form's parts, top to bottom.
  void ProfileAnlegen(FormBauer& form);
  void AuslegungAnlegen(FormBauer& form);
  void ErgebnisseAnlegen(FormBauer& form);
  void TrimmtabelleAnlegen(FormBauer& form);
  void EingabenUebernehmen();
  // Everything the window shows, from the published run; the steps below in their order.
  void Anzeigen();
  void Leeren();
  void ModellHinweisZeigen();
  void AuslegungZeigen(const NurfluegelStand& n);
  void TrimmtabelleZeigen(const NurfluegelErgebnis& r);
  void GewogenZeigen(const NurfluegelErgebnis& r, const Grundriss& g);
  void FelderAusZusatz(bool alle = false);
  void ProfilAussenLaden();
  void LineareSchraenkungEintragen();
  void Melden(const QString& text);

  LaufStand& lauf_;
  Dialogs& dialoge_;
  // Why the typed values are not kept; empty while they are.
  QString eingabeFehler_;

  QLabel* hinweis_;
  ErgebnisFeld* cm0Innen_;
  ErgebnisFeld* a0Innen_;
  ZahlenFeld* cm0Aussen_;
  ZahlenFeld* a0Aussen_;
  QPushButton* profilAussen_;
  QLabel* profilName_;
  ZahlenFeld* auftriebsbeiwert_;
  ZahlenFeld* stabilitaetsmass_;
  // Twist at the stations past the root, one per trapezoid.
  std::array<QLabel*, kFluegelTrapezeMax> stationen_{};
  std::array<ZahlenFeld*, kFluegelTrapezeMax> schraenkung_{};
  QPushButton* uebernehmen_;
  QLabel* meldung_;
  ErgebnisFeld* gitter_;
  ErgebnisFeld* panknin_;
  ErgebnisFeld* anstellwinkel_;
  ErgebnisFeld* schwerpunkt_;
  ErgebnisFeld* neutralpunkt_;
  QTableWidget* tabelle_;
  ErgebnisFeld* gewogenerSchwerpunkt_;
  ErgebnisFeld* gewogenesMass_;
  ErgebnisFeld* gewogenTrimm_;
};

}  // namespace tarolin
