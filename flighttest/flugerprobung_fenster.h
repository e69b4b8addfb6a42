// The window "Flugerprobung": a table of the builder's trimmed flights (CG, flying mass, airspeed,
// elevator trim in one unit for the table), the air temperature and field altitude, and from them
// (core/flugerprobung.h) each flight's lift coefficient, the trim slope per CG, the measured
// stick-fixed neutral point with its 95 % interval, each flight's static margin from it, and a
// plot of both steps beside the band of computed neutral points (the published recommendation's,
// core/empfehlung.h).
//
// The inputs are the model extras' (core/modell_zusatz.h): every accepted cell goes into the
// published run's extras at once, so the extras file saves them and "save changes?" asks for
// them. The table's cells are heard by name and value through the table itself. A cell whose text
// is refused (no complete number, or beyond its limit) keeps its last accepted value there, its row
// counts for nothing while the sentence says why. Wiring from the main window: menu "Ansicht" /
// "Flugerprobung": fenster.Zeigen().
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "core/flugerprobung.h"
#include "widgets/werkzeug_fenster.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace tarolin {

class ErgebnisFeld;
class ErprobungsBild;
class LaufStand;
class ZahlenFeld;
struct ModellZusatz;

class FlugerprobungFenster : public WerkzeugFenster {
  Q_OBJECT

 public:
  explicit FlugerprobungFenster(LaufStand& lauf, QWidget* parent = nullptr);

  // The last evaluation, as shown.
  const FlugerprobungErgebnis& Ergebnis() const { return ergebnis_; }

  // The table's columns: the four inputs, then the two computed ones.
  enum Spalte { kSchwerpunkt, kMasse, kGeschwindigkeit, kTrimm, kAuftrieb, kStabilitaet };

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void TabelleAufbauen(const std::vector<ErprobungsFlug>& fluege);
  void ZeileAnfuegen(const ErprobungsFlug& flug);
  void ZeileHinzufuegen();
  void ZeileEntfernen();
  // The table and fields from the extras, when they differ from what the window holds.
  void AusZusatz();
  // Reads the table and fields: the extras with every accepted cell, and the evaluation's input.
  void Uebernehmen();
  void Anzeigen(const FlugerprobungEingabe& eingabe, const std::vector<std::string>& abgelehnt,
                const QString& fehler);
  void KopfSetzen();

  LaufStand& lauf_;
  FlugerprobungErgebnis ergebnis_;
  bool ladend_ = false;      // filling the widgets from the extras: no change of their own
  bool schreibend_ = false;  // writing into the extras: their Geaendert is our own
  // The extras' values as the window last read or wrote them: what a refused text leaves there.
  std::vector<ErprobungsFlug> gespeichert_;
  std::optional<float> gespeicherteTemperatur_;
  std::optional<float> gespeichertePlatzhoehe_;
  std::optional<int> letzteZeile_;  // the row last written in

  QComboBox* einheit_;
  ZahlenFeld* temperatur_;
  ZahlenFeld* platzhoehe_;
  QTableWidget* tabelle_;
  std::vector<std::array<ZahlenFeld*, 4>> zellen_;
  std::vector<std::array<QTableWidgetItem*, 2>> ergebnisse_;  // the computed columns' cells
  QPushButton* hinzufuegen_;
  QPushButton* entfernen_;
  QLabel* hinweise_;
  ErgebnisFeld* luftdichte_;
  ErgebnisFeld* neutralpunkt_;
  ErgebnisFeld* bereich_;
  ErgebnisFeld* auswertung_;
  ErgebnisFeld* band_;
  ErprobungsBild* bild_;
};

}  // namespace tarolin
